// Sounds and music loops: format, length and the loop seam.
#include "assetgen/AssetFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Decodes each sound file into plain samples and measures format, length, loudness and, for music,
// the loop seam. The reader reports failure only through an empty sample list, so the test asserts
// on that before it uses any other field.
struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

Wav ReadWav(const std::filesystem::path& file) {
    Wav w;
    std::ifstream f(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // A file that cannot be opened yields no bytes and also ends here, which keeps the fixed
    // header offsets below within the buffer.
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF") return w;
    auto u16 = [&](size_t o) { return b[o] | (b[o + 1] << 8); };
    auto u32 = [&](size_t o) { return static_cast<uint32_t>(u16(o) | (u16(o + 2) << 16)); };
    w.channels = u16(22);
    w.rate = static_cast<int>(u32(24));
    w.bits = u16(34);
    // The declared data size is capped by the bytes present, then halved to 16-bit samples: 1000
    // declared in an 844-byte file gives min(1000, 800) / 2 = 400.
    const size_t n = std::min<size_t>(u32(40), b.size() - 44) / 2;
    for (size_t i = 0; i < n; ++i) w.samples.push_back(static_cast<int16_t>(u16(44 + i * 2)));
    return w;
}

// Path has no extension; both length limits are inclusive, and loop turns on the seam check.
struct Case {
    const char* path;
    double minSeconds, maxSeconds;
    bool loop;
};

class Sound : public ::testing::TestWithParam<Case> {};

TEST_P(Sound, IsMono16Bit22kWithTheRightLength) {
    const Case c = GetParam();
    const Wav w = ReadWav(assettest::Root() / (std::string(c.path) + ".wav"));
    ASSERT_FALSE(w.samples.empty()) << c.path;
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 22050);
    EXPECT_EQ(w.bits, 16);
    // Sample count over rate is a length in seconds only for one channel: 22050 samples at 22050
    // Hz last 1 s.
    const double seconds = static_cast<double>(w.samples.size()) / w.rate;
    EXPECT_GE(seconds, c.minSeconds) << c.path;
    EXPECT_LE(seconds, c.maxSeconds) << c.path;
    int peak = 0;
    // Widened to int first, so -32768 becomes 32768 and counts as clipping.
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << c.path << " is nearly silent";
    EXPECT_LT(peak, 32767) << c.path << " clips";
    if (!c.loop) return;
    // The jump from the last sample back to the first is no bigger than the
    // usual step between neighbouring samples.
    std::vector<int> steps;
    for (size_t i = 1; i < w.samples.size(); ++i) steps.push_back(std::abs(w.samples[i] - w.samples[i - 1]));
    // Only the element at the 99% position needs its sorted place: with 1000 steps that is index
    // 990. Taking this rather than the largest step keeps one lone click inside the loop from
    // excusing an equally large seam.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int p99 = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), p99) << c.path << " has a seam";
}

INSTANTIATE_TEST_SUITE_P(All, Sound,
                         ::testing::Values(Case{"Sounds/Click_Button", 0.03, 1, false},
                                           Case{"Sounds/Click_Key", 0.03, 1, false},
                                           Case{"Sounds/Click_Tab", 0.03, 1, false},
                                           Case{"Sounds/Click_Item", 0.03, 1, false},
                                           Case{"Sounds/Delete_Tap", 0.03, 1, false}, Case{"Sounds/Win", 1, 4, false},
                                           Case{"Sounds/Notice", 0.3, 2, false}, Case{"Music/Loading", 20, 40, true},
                                           Case{"Music/Home", 20, 40, true}, Case{"Music/Game_1", 20, 40, true},
                                           Case{"Music/Game_2", 20, 40, true}, Case{"Music/Game_3", 20, 40, true}),
                         [](const auto& info) {
                             std::string n = info.param.path;
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "Sounds/Win" becomes "Sounds_Win".
                             std::replace(n.begin(), n.end(), '/', '_');
                             return n;
                         });

}  // namespace
