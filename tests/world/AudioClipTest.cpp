/*
 * Checks how clips are made from bytes, from files and through Resources, without playing any
 * sound. Helpers build small WAV and OGG files in memory, and the tests compare the length, rate
 * and channels read from them with the numbers they were built from. Input that cannot be used
 * must give a null clip and an error line, which a log capture opened before the call collects.
 * The Resources test swaps the global root folder for a temporary one and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using namespace vel;
using namespace veltest;

namespace {

// Looks through everything captured so far and accepts only lines at Error level, so a warning
// with the same words does not count.
bool LoggedErrorAbout(ScopedLogCapture& log, const std::string& what) {
    for (const auto& line : log.ring().Lines())
        if (line.level == LogLevel::Error && line.text.find(what) != std::string::npos) return true;
    return false;
}

TEST(AudioClip, WavHeaderGivesLengthRateAndChannels) {
    auto clip = AudioClip::FromBytes("tone", MakeWav(0.75, 8000, 2));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->format(), AudioFileFormat::Wav);
    EXPECT_EQ(clip->sampleRate(), 8000);
    EXPECT_EQ(clip->channels(), 2);
    // A frame holds one sample for each channel, so 0.75 s at 8000 Hz is 6000 frames in stereo as
    // well as in mono.
    EXPECT_EQ(clip->frames(), 6000);
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);
}

TEST(AudioClip, OggVorbisLengthIsTheLastGranule) {
    // The granule position counts samples per channel, so 66150 / 44100 gives 1.5 s. The length
    // comes from that number alone, without decoding any sound.
    auto clip = AudioClip::FromBytes("music", MakeOggHeaders("vorbis", 44100, 2, 66150));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->format(), AudioFileFormat::OggVorbis);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
}

TEST(AudioClip, TruncatedWavPlaysWhatItHas) {
    auto bytes = MakeWav(1.0, 8000);
    // The header still announces the full second. What is left is 8000 bytes, or 4000 samples,
    // which is 0.5 s at 8000 Hz, so the length must follow the data present.
    bytes.resize(44 + 8000);  // half the samples (2 bytes each)
    auto clip = AudioClip::FromBytes("cut", bytes);
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

struct BadFile {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;  // part of the logged line
};

class AudioClipRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(AudioClipRefuses, NonAudioWithAnErrorLineNamingIt) {
    ScopedLogCapture log;
    const BadFile& c = GetParam();
    EXPECT_EQ(AudioClip::FromBytes(c.name, c.bytes), nullptr);
    // The name is searched for with its quotes, so the line must name the clip itself.
    EXPECT_TRUE(LoggedErrorAbout(log, std::string("'") + c.name + "'"));
    EXPECT_TRUE(LoggedErrorAbout(log, c.reason));
}

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }
// Cuts the bytes to the first n; a larger n would pad them with zeros.
std::vector<uint8_t> Head(std::vector<uint8_t> b, size_t n) {
    b.resize(n);
    return b;
}

// Cutting a WAV at 36 bytes keeps the 12-byte RIFF header and the 24-byte format chunk and loses
// the data chunk. The last argument of MakeWav sets the encoding, here 2, and the one before it
// the channels. The names become test names, which allow only letters and digits, hence no spaces
// or hyphens.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioClipRefuses,
    ::testing::Values(BadFile{"Empty", {}, "neither WAV nor OGG"},
                      BadFile{"PlainText", Text("{\"not\": \"a sound\"}"), "neither WAV nor OGG"},
                      BadFile{"PngPicture", {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13}, "neither WAV nor OGG"},
                      BadFile{"RiffWithoutData", Head(MakeWav(0.1), 36), "without a data chunk"},
                      BadFile{"AdpcmWav", MakeWav(0.1, 8000, 1, 2), "encoding 2"},
                      BadFile{"ZeroChannelWav", MakeWav(0.1, 8000, 0), "before a valid format"},
                      BadFile{"OpusInOgg", MakeOggHeaders("opuscc", 48000, 2, 100), "not Vorbis"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClip, ResourcesFindWavThenOggBelowTheRoot) {
    TempFolder dir("clips");
    const auto oldRoot = Resources::Root();
    Resources::SetRoot(dir.path());
    WriteBytes(dir.path() / "Sounds/Click.wav", MakeWav(0.25));
    WriteBytes(dir.path() / "Sounds/Theme.ogg", MakeOggHeaders("vorbis", 22050, 1, 22050));
    WriteBytes(dir.path() / "Sounds/Broken.wav", Text("garbage"));
    {
        // The inner block destroys the engine before the old root is put back.
        Engine engine;
        AudioSystem::Get();  // registers the clip loader
        ScopedLogCapture log;

        auto click = Resources::Load<AudioClip>("Sounds/Click");
        ASSERT_NE(click, nullptr);
        EXPECT_EQ(click->name(), "Sounds/Click");
        EXPECT_FLOAT_EQ(click->length(), 0.25f);
        EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Click"), click);  // cached

        // There is no Theme.wav, so the search has to go on to the .ogg file.
        auto theme = Resources::Load<AudioClip>("Sounds/Theme");
        ASSERT_NE(theme, nullptr);
        EXPECT_FLOAT_EQ(theme->length(), 1.0f);

        // Broken.wav exists but holds no sound, so the error names the file. For Missing no file
        // is found, and the error names the requested path.
        EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Broken"), nullptr);
        EXPECT_TRUE(LoggedErrorAbout(log, "Broken.wav"));
        EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Missing"), nullptr);
        EXPECT_TRUE(LoggedErrorAbout(log, "Sounds/Missing"));
    }
    Resources::SetRoot(oldRoot);
}

TEST(AudioClip, LoadFileOfAMissingPathLogs) {
    ScopedLogCapture log;
    EXPECT_EQ(AudioClip::LoadFile("/nonexistent/velumbra/none.wav"), nullptr);
    EXPECT_TRUE(LoggedErrorAbout(log, "none.wav"));
}

}  // namespace
