#pragma once
// AudioClip: one sound, WAV or OGG Vorbis, as its file bytes plus what its
// header says (length, rate, channels).
//
// A clip is independent of any audio device: the null device reads only its
// length, the SDL mixer device decodes the bytes on first play and keeps the
// decoded form in the clip's device slot. Clips are shared (shared_ptr); a
// device holds the clip of every sound it plays, so dropping the last game
// reference while it sounds is safe.
//
// Loading refuses anything that is not a well-formed WAV (PCM or float) or
// OGG Vorbis header with an Error line naming the file, and returns null.
// Resources::Load<AudioClip>("Sounds/Click") finds "Sounds/Click.wav" or, failing
// that, ".ogg" below the asset root, once AudioSystem has registered its loader
// (RegisterResourceLoader).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

enum class AudioFileFormat { Wav, OggVorbis };

class AudioClip {
  public:
    // Reads and checks a sound file; null (logged) when missing or not audio.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& filePath);
    // Checks in-memory file bytes; `name` is kept for logs and the clip's name.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<uint8_t> bytes);
    // Lets Resources::Load<AudioClip>(path) find ".wav" then ".ogg" files. Idempotent.
    static void RegisterResourceLoader();

    // The resource path or file name it came from.
    const std::string& name() const { return name_; }
    // Seconds of sound at the clip's own rate.
    float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }
    int64_t frames() const { return frames_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    AudioFileFormat format() const { return format_; }
    std::span<const uint8_t> bytes() const { return bytes_; }

    // Decoded form kept by the device that plays the clip (opaque to others).
    struct DeviceData {
        virtual ~DeviceData() = default;
    };
    std::shared_ptr<DeviceData>& deviceData() const { return deviceData_; }

  private:
    AudioClip() = default;
    std::string name_;
    std::vector<uint8_t> bytes_;
    AudioFileFormat format_ = AudioFileFormat::Wav;
    int64_t frames_ = 0;
    int sampleRate_ = 1;
    int channels_ = 1;
    mutable std::shared_ptr<DeviceData> deviceData_;
};

}  // namespace vel
