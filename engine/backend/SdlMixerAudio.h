#pragma once
// SdlMixerAudioDevice: real sound output through SDL2_mixer.
//
// Opens SDL's audio device (44.1 kHz, 16-bit stereo) and gives every voice its
// own mixer channel, volume set per channel (Mix_Volume); channels are added
// when all are busy, so one-shots never cut off music or each other. Clips are
// decoded (WAV and OGG Vorbis, by SDL_mixer) on first play and the decoded
// chunk is kept in the clip's device slot until the clip goes.
//
// Open() returns null, with a Warning line, when there is no usable output;
// CreateAudioDevice picks this device or, in that case or when headless, a
// NullAudioDevice:
//     engine.SetService(std::make_unique<vel::AudioSystem>(engine, vel::CreateAudioDevice(headless)));

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace vel {

class SdlMixerAudioDevice : public AudioDevice {
  public:
    // The opened device, or null (logged) when SDL has no audio output.
    static std::unique_ptr<SdlMixerAudioDevice> Open();
    ~SdlMixerAudioDevice() override;

    std::string_view name() const override { return "sdl-mixer"; }
    VoiceId Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    size_t voiceCount() const override { return voices_.size(); }

    // Mixer channels allocated so far.
    int channelCount() const { return static_cast<int>(owners_.size()); }
    // True while the voice's channel is still producing sound.
    bool IsSounding(VoiceId voice) const;

  private:
    SdlMixerAudioDevice() = default;
    struct Voice {
        std::shared_ptr<const AudioClip> clip;  // kept alive while the mixer reads it
        int channel;
    };
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;

    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> owners_;  // channel -> voice using it (kNoVoice: free)
    VoiceId next_ = 1;
    unsigned serial_ = 0;  // tells this device's decoded chunks from an older device's
};

// The device for this run: SDL_mixer unless headless or no output opens.
std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless);

}  // namespace vel
