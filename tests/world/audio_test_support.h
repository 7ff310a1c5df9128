#pragma once
// Tiny sound files made in memory for the audio tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace veltest {

inline void PutU16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void PutU32(std::vector<uint8_t>& b, uint32_t v) {
    PutU16(b, v & 0xFFFF);
    PutU16(b, v >> 16);
}
inline void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A 16-bit PCM WAV of `seconds` of a quiet square wave (encoding 1 = PCM).
inline std::vector<uint8_t> MakeWav(double seconds, int rate = 8000, int channels = 1, int encoding = 1) {
    const uint32_t frames = static_cast<uint32_t>(seconds * rate + 0.5);
    const uint32_t dataBytes = frames * channels * 2;
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    PutU32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    PutU32(b, 16);
    PutU16(b, encoding);
    PutU16(b, channels);
    PutU32(b, rate);
    PutU32(b, rate * channels * 2);
    PutU16(b, channels * 2);
    PutU16(b, 16);
    PutTag(b, "data");
    PutU32(b, dataBytes);
    for (uint32_t i = 0; i < frames * channels; ++i) PutU16(b, (i / 20) % 2 ? 0x0400 : 0xFC00);
    return b;
}

// One Ogg page (the checksum is left zero: only headers are read).
inline void PutOggPage(std::vector<uint8_t>& b, int64_t granule, uint32_t serial, const std::vector<uint8_t>& packet) {
    PutTag(b, "OggS");
    b.push_back(0);  // version
    b.push_back(0);  // flags
    PutU32(b, uint32_t(granule));
    PutU32(b, uint32_t(uint64_t(granule) >> 32));
    PutU32(b, serial);
    PutU32(b, 0);  // sequence
    PutU32(b, 0);  // checksum
    b.push_back(1);
    b.push_back(uint8_t(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
}

// The headers of an Ogg stream: a Vorbis (or other) identification packet,
// then a last page whose granule position is the length in frames.
inline std::vector<uint8_t> MakeOggHeaders(const std::string& codec, int rate, int channels, int64_t frames) {
    std::vector<uint8_t> id{1};
    id.insert(id.end(), codec.begin(), codec.end());
    PutU32(id, 0);  // version
    id.push_back(uint8_t(channels));
    PutU32(id, rate);
    for (int i = 0; i < 14; ++i) id.push_back(0);
    std::vector<uint8_t> b;
    PutOggPage(b, 0, 7, id);
    PutOggPage(b, frames / 2, 7, std::vector<uint8_t>(10, 0));
    PutOggPage(b, frames, 7, std::vector<uint8_t>(10, 0));
    return b;
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder under the system temp dir, removed at the end of the test.
class TempFolder {
  public:
    explicit TempFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("velumbra-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace veltest
