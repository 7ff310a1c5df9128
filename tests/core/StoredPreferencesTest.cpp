// The preference file under damaged, hostile and unreadable contents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

using namespace vel;
namespace fs = std::filesystem;

namespace {

class StoredPreferences : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name make the directory unique, so test processes running
        // side by side do not touch each other's files.
        dir = fs::temp_directory_path() /
              ("vel-stored-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The error codes keep clean-up from throwing when a test leaves no preference file
        // behind.
        std::error_code ec;
        fs::permissions(dir / Preferences::kFileName, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    void WriteRaw(const std::string& text) { std::ofstream(dir / Preferences::kFileName, std::ios::binary) << text; }
    fs::path dir;
};

// "keep" comes first and is well formed, so its absence later shows that the file was rejected as
// a whole and not read up to the fault. DeepValue(2) gives {"keep":"x","a":[[]]}.
std::string DeepValue(int levels) {
    return "{\"keep\":\"x\",\"a\":" + std::string(levels, '[') + std::string(levels, ']') + "}";
}

TEST_F(StoredPreferences, HostileFilesAreKeptAsideWithAReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"60000 levels", DeepValue(60000), "nested deeper than"},
        {"5000 levels", DeepValue(5000), "nested deeper than"},
        {"cut short", "{\"keep\":\"x\",", "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw(c.text);
        ScopedLogCapture log;
        Preferences p;
        p.Open(dir);
        EXPECT_FALSE(p.HasKey("keep"));
        bool reasoned = false;
        // The reason may stand in any captured line, so the matches are gathered over the whole
        // log.
        for (const auto& l : log.ring().Lines()) reasoned |= l.text.find(c.reason) != std::string::npos;
        EXPECT_TRUE(reasoned);
        EXPECT_FALSE(fs::exists(dir / Preferences::kFileName)) << "moved aside, so the next start is clean";
        // Starts the next case with an empty directory, without the file just set aside.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

TEST_F(StoredPreferences, AFileThatCannotBeReadIsLeftAloneAndNeverWritten) {
    fs::create_directories(dir / Preferences::kFileName);  // open works, read fails
    ScopedLogCapture log;
    Preferences p;
    p.Open(dir);
    EXPECT_TRUE(p.readOnly());
    p.SetString("k", "v");
    EXPECT_EQ(p.GetString("k"), "v") << "the store works in memory";
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(fs::is_directory(dir / Preferences::kFileName)) << "not moved aside as damaged";
    EXPECT_FALSE(fs::exists(dir / "preferences.json.damaged"));
    bool reasoned = false;
    // Compares with the system's own text for EISDIR, since the wording differs between platforms.
    for (const auto& l : log.ring().Lines())
        reasoned |= l.text.find(std::error_code(EISDIR, std::generic_category()).message()) != std::string::npos;
    EXPECT_TRUE(reasoned);
}

TEST_F(StoredPreferences, ValuesThatAreNotTextStayReadable) {
    // Numbers are read by the typed getters, and a bool or an object comes back from GetString as
    // JSON text. A null counts as no key at all.
    WriteRaw(R"({"n":3,"f":0.5,"b":true,"o":{"x":[1,2]},"z":null})");
    Preferences p;
    p.Open(dir);
    EXPECT_EQ(p.GetInt("n"), 3);
    EXPECT_FLOAT_EQ(p.GetFloat("f"), 0.5f);
    EXPECT_EQ(p.GetString("b"), "true");
    EXPECT_EQ(p.GetString("o"), R"({"x":[1,2]})");
    EXPECT_FALSE(p.HasKey("z"));
}

}  // namespace
