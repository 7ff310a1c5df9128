/*
 * Turns sound file bytes into a clip by reading just the headers; no sample is decoded here.
 * FromBytes tries the WAV reader, then the Ogg one, and both hand back the same small Header or
 * nothing. An empty `why` means the bytes are another format, a filled one that the format matched
 * but the content cannot be used, and that decides whether the second reader runs. LoadFile and
 * the resource loader both end in FromBytes, so every clip has passed the same checks.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace vel {

namespace {

uint32_t U16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// Little-endian: bytes 44 AC 00 00 read as 44100. The top byte is widened to unsigned first, since
// shifting a value of 128 or more by 24 would reach the sign bit of int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
int64_t I64(const uint8_t* p) {
    uint64_t v = 0;
    // Builds from the highest byte down in unsigned arithmetic; eight FF bytes come out as -1.
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return static_cast<int64_t>(v);
}

struct Header {
    AudioFileFormat format;
    int64_t frames;
    int rate;
    int channels;
};

// RIFF/WAVE: the "fmt " chunk gives the layout, the "data" chunk the sample bytes.
std::optional<Header> ReadWav(std::span<const uint8_t> b, std::string& why) {
    if (b.size() < 12 || std::string_view(reinterpret_cast<const char*>(b.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(b.data() + 8), 4) != "WAVE")
        return std::nullopt;
    int channels = 0, rate = 0, blockAlign = 0, encoding = 0;
    // Walks the chunks in file order and skips unknown ones, so the format fields must be filled
    // by the time the data chunk is reached.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id(reinterpret_cast<const char*>(b.data() + at), 4);
        const uint64_t size = U32(b.data() + at + 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            encoding = static_cast<int>(U16(b.data() + body));
            channels = static_cast<int>(U16(b.data() + body + 2));
            rate = static_cast<int>(U32(b.data() + body + 4));
            blockAlign = static_cast<int>(U16(b.data() + body + 12));
        } else if (id == "data") {
            if (channels <= 0 || rate <= 0 || blockAlign <= 0) {
                why = "WAV data before a valid format chunk";
                return std::nullopt;
            }
            // 1 PCM, 3 float, 0xFFFE extensible (PCM or float inside).
            if (encoding != 1 && encoding != 3 && encoding != 0xFFFE) {
                why = "WAV encoding " + std::to_string(encoding) + " is not supported (PCM or float only)";
                return std::nullopt;
            }
            // A truncated file plays what it has.
            const uint64_t have = std::min<uint64_t>(size, b.size() - body);
            // Whole frames only: 1003 bytes at a blockAlign of 4 give 250 frames.
            return Header{AudioFileFormat::Wav, static_cast<int64_t>(have / blockAlign), rate, channels};
        }
        // A 5-byte chunk whose body starts at 20 puts the next header at 26.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    why = "WAV without a data chunk";
    return std::nullopt;
}

// Ogg pages: the first packet is the Vorbis identification header (channels,
// rate); the largest granule position of the stream is its length in frames.
std::optional<Header> ReadOgg(std::span<const uint8_t> b, std::string& why) {
    auto isPage = [&](size_t at) {
        return at + 27 <= b.size() && std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == "OggS";
    };
    if (!isPage(0)) return std::nullopt;
    int channels = 0, rate = 0;
    int64_t frames = 0;
    uint32_t serial = U32(b.data() + 14);
    for (size_t at = 0; isPage(at);) {
        const size_t segments = b[at + 26];
        if (at + 27 + segments > b.size()) break;
        size_t payload = 0;
        // The payload length is the sum of the segment table: entries 255, 255 and 40 make 550
        // bytes.
        for (size_t i = 0; i < segments; ++i) payload += b[at + 27 + i];
        const size_t body = at + 27 + segments;
        if (at == 0) {
            if (payload < 16 || body + 16 > b.size() || b[body] != 1 ||
                std::string_view(reinterpret_cast<const char*>(b.data() + body + 1), 6) != "vorbis") {
                why = "Ogg stream that is not Vorbis";
                return std::nullopt;
            }
            channels = b[body + 11];
            rate = static_cast<int>(U32(b.data() + body + 12));
        }
        const int64_t granule = I64(b.data() + at + 6);
        // Pages of other streams do not count, and neither does a granule of -1, which marks a
        // page where no packet ends.
        if (U32(b.data() + at + 14) == serial && granule > frames) frames = granule;
        at = body + payload;
    }
    if (channels <= 0 || rate <= 0) {
        why = "Vorbis header with no channels or rate";
        return std::nullopt;
    }
    return Header{AudioFileFormat::OggVorbis, frames, rate, channels};
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<uint8_t> bytes) {
    std::string why;
    std::optional<Header> h = ReadWav(bytes, why);
    if (!h && why.empty()) h = ReadOgg(bytes, why);
    if (!h) {
        Log::Error("AudioClip: '" + name +
                   "' is not a sound file: " + (why.empty() ? std::string("neither WAV nor OGG Vorbis") : why));
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->bytes_ = std::move(bytes);
    clip->format_ = h->format;
    clip->frames_ = h->frames;
    // Above 0 in every Header the readers return, so length() never divides by zero.
    clip->sampleRate_ = h->rate;
    clip->channels_ = h->channels;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        Log::Error("AudioClip: cannot open '" + filePath + "'");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(filePath, std::move(bytes));
}

void AudioClip::RegisterResourceLoader() {
    Resources::RegisterLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
        for (const char* ext : {".wav", ".ogg"}) {
            // The first extension that exists decides: a bad .wav yields null even when an .ogg
            // lies beside it.
            if (!Resources::Exists(path, ext)) continue;
            auto clip = LoadFile(Resources::FileOf(path, ext).string());
            // Replaces the file path that LoadFile set with the resource path the caller asked
            // for.
            if (clip) clip->name_ = path;
            return clip;
        }
        Log::Error("AudioClip: no sound '" + path + "' (.wav or .ogg) under '" + Resources::Root().string() + "'");
        return nullptr;
    });
}

}  // namespace vel
