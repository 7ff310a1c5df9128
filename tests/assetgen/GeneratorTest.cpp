// The generator as a program: byte-for-byte determinism and care with the
// output folder.
#include "assetgen/AssetFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <map>

namespace fs = std::filesystem;

namespace {

int RunAssetgen(const std::string& args) {
    const std::string cmd = std::string("\"") + VELUMBRA_ASSETGEN_BIN + "\" " + args + " >/dev/null 2>&1";
    return std::system(cmd.c_str());
}

fs::path TempDir(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("velumbra-assetgen-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    return p;
}

// FNV-1a over every file, keyed by relative path.
std::map<std::string, uint64_t> Hashes(const fs::path& root) {
    std::map<std::string, uint64_t> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream f(e.path(), std::ios::binary);
        uint64_t h = 1469598103934665603ull;
        char buf[65536];
        while (f.read(buf, sizeof buf) || f.gcount() > 0) {
            for (std::streamsize i = 0; i < f.gcount(); ++i)
                h = (h ^ static_cast<unsigned char>(buf[i])) * 1099511628211ull;
        }
        out[fs::relative(e.path(), root).string()] = h;
    }
    return out;
}

// Two runs into one folder: the second writes the same bytes and leaves no
// file of the first behind that it did not make again.
TEST(Generator, RunsAreDeterministicAndReplaceTheirEarlierOutput) {
    const fs::path dir = TempDir("runs");
    ASSERT_EQ(RunAssetgen("--out \"" + dir.string() + "\""), 0);
    const auto first = Hashes(dir);
    EXPECT_GT(first.size(), 400u);
    std::ofstream(dir / "Sprites" / "stale.png") << "old";
    ASSERT_EQ(RunAssetgen("--out \"" + dir.string() + "\""), 0);
    EXPECT_EQ(Hashes(dir), first);
    // The build's own folder was made by the same generator.
    EXPECT_EQ(Hashes(assettest::Root()), first);
    fs::remove_all(dir);
}

TEST(Generator, RefusesAFolderItDidNotMake) {
    const fs::path dir = TempDir("foreign");
    fs::create_directories(dir);
    std::ofstream(dir / "keep.txt") << "precious";
    EXPECT_NE(RunAssetgen("--out \"" + dir.string() + "\""), 0);
    EXPECT_TRUE(fs::exists(dir / "keep.txt"));
    EXPECT_FALSE(fs::exists(dir / "ObjectDataSO.json"));
    fs::remove_all(dir);
}

}  // namespace
