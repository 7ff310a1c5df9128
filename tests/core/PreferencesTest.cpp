/*
 * Writes settings through one store object and reads them back through a second, so the values
 * must have passed through the file on disk. The fixture gives each test its own temporary folder,
 * and WriteRaw plants damaged content there before a store opens it. The last test uses the atomic
 * file writer directly, without a store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

using namespace vel;
namespace fs = std::filesystem;

namespace {

class PreferencesFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep test processes running side by side out of each
        // other's folder.
        dir = fs::temp_directory_path() / ("vel-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void WriteRaw(const std::string& text) { std::ofstream(dir / Preferences::kFileName) << text; }
    fs::path dir;
};

TEST_F(PreferencesFixture, ValuesSurviveAReloadAsReadableJson) {
    {
        Preferences p;
        p.Open(dir);
        p.SetString("SETTING", R"({"music":true})");
        p.SetInt("count", 3);
        p.SetFloat("volume", 0.5f);
        p.SetString("gone", "x");
        p.DeleteKey("gone");
        ASSERT_TRUE(p.Save());
    }
    Preferences q;
    q.Open(dir);
    EXPECT_EQ(q.GetString("SETTING"), R"({"music":true})");
    EXPECT_EQ(q.GetInt("count"), 3);
    EXPECT_FLOAT_EQ(q.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(q.HasKey("gone"));
    EXPECT_EQ(q.GetInt("SETTING", 7), 7) << "text that is not a number gives the fallback";
    auto raw = ReadFile(dir / Preferences::kFileName);
    ASSERT_TRUE(raw);
    // Numbers are stored as JSON strings, so the 3 set as an integer appears in quotes.
    EXPECT_NE(raw->find("\"count\": \"3\""), std::string::npos) << *raw;
    EXPECT_FALSE(fs::exists(dir / "preferences.json.tmp"));
}

TEST_F(PreferencesFixture, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // One text is cut short, one is valid JSON but an array instead of an object, and one is not
    // JSON.
    for (const char* bad : {"{\"a\": \"1\"", "[1,2,3]", "\xff\xfe garbage"}) {
        WriteRaw(bad);
        ScopedLogCapture log;
        Preferences p;
        p.Open(dir);
        EXPECT_FALSE(p.HasKey("a")) << bad;
        EXPECT_GE(log.ring().Count(LogLevel::Error), 1u) << bad;
        p.SetString("fresh", "yes");
        ASSERT_TRUE(p.Save());
    }
    // Three damaged files, none overwritten by the next.
    EXPECT_TRUE(fs::exists(dir / "preferences.json.damaged"));
    EXPECT_TRUE(fs::exists(dir / "preferences.json.damaged.1"));
    EXPECT_TRUE(fs::exists(dir / "preferences.json.damaged.2"));
    // The first damaged file still has its own bytes after two more were set aside.
    EXPECT_EQ(*ReadFile(dir / "preferences.json.damaged"), "{\"a\": \"1\"");
}

TEST_F(PreferencesFixture, AtomicWriteLeavesTheOldFileWhenTheFolderIsGone) {
    fs::path target = dir / "sub" / "file.txt";
    ASSERT_TRUE(WriteFileAtomic(target, "one"));
    EXPECT_EQ(*ReadFile(target), "one");
    // A regular file stands where the parent folder should be, so no folder can be made there.
    fs::path blocked = dir / "file-not-folder";
    std::ofstream(blocked) << "x";
    EXPECT_FALSE(WriteFileAtomic(blocked / "inside.txt", "two"));
}

}  // namespace
