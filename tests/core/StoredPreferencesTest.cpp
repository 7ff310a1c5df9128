// The preference file under damaged, hostile and unreadable contents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

using namespace vel;
namespace fs = std::filesystem;

namespace {

// Each test works in a directory of its own, named after the process id and the test, so parallel
// test processes and neighbouring tests never meet in the same preference file.
class StoredPreferences : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vel-stored-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A leftover directory with the same name would feed old contents into the test, so it is
        // emptied before use.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code does not throw when the file is missing, as it is after
        // the tests that see it moved aside or remove it themselves.
        fs::permissions(dir / Preferences::kFileName, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    // The stream is a temporary, so the text is flushed and the file closed at the end of the
    // statement, before a store opens it. Binary mode keeps the bytes as given.
    void WriteRaw(const std::string& text) { std::ofstream(dir / Preferences::kFileName, std::ios::binary) << text; }
    fs::path dir;
};

// DeepValue(2) gives {"keep":"x","a":[[]]}: well-formed JSON at any depth, with an ordinary key
// ahead of the nesting.
std::string DeepValue(int levels) {
    return "{\"keep\":\"x\",\"a\":" + std::string(levels, '[') + std::string(levels, ']') + "}";
}

TEST_F(StoredPreferences, HostileFilesAreKeptAsideWithAReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // The first two texts are valid JSON and fail on depth alone; the third stops after a comma
    // and fails in the parser, so the two reasons must differ in the log.
    const Case cases[] = {
        {"60000 levels", DeepValue(60000), "nested deeper than"},
        {"5000 levels", DeepValue(5000), "nested deeper than"},
        {"cut short", "{\"keep\":\"x\",", "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw(c.text);
        // The capture has to exist before Open, because the reason is logged while the file is
        // being read.
        ScopedLogCapture log;
        Preferences p;
        p.Open(dir);
        // "keep" stands before the damage in each text, so finding it would mean that a partly
        // read file had been taken over.
        EXPECT_FALSE(p.HasKey("keep"));
        bool reasoned = false;
        for (const auto& l : log.ring().Lines()) reasoned |= l.text.find(c.reason) != std::string::npos;
        EXPECT_TRUE(reasoned);
        EXPECT_FALSE(fs::exists(dir / Preferences::kFileName)) << "moved aside, so the next start is clean";
        // Recreating the directory also removes the copy that was set aside, so the next case does
        // not meet it.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

TEST_F(StoredPreferences, AFileThatCannotBeReadIsLeftAloneAndNeverWritten) {
    // Reading a directory fails with EISDIR for any user, whereas a file without read permission
    // would still open for root.
    fs::create_directories(dir / Preferences::kFileName);  // open works, read fails
    ScopedLogCapture log;
    Preferences p;
    p.Open(dir);
    EXPECT_TRUE(p.readOnly());
    p.SetString("k", "v");
    EXPECT_EQ(p.GetString("k"), "v") << "the store works in memory";
    // Saving is refused although a value has changed, so whatever stands at that path is not
    // replaced by a store that never saw its contents.
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(fs::is_directory(dir / Preferences::kFileName)) << "not moved aside as damaged";
    EXPECT_FALSE(fs::exists(dir / "preferences.json.damaged"));
    bool reasoned = false;
    // The expected text is built from the same errno, so the test follows the platform's wording
    // instead of fixing it.
    for (const auto& l : log.ring().Lines())
        reasoned |= l.text.find(std::error_code(EISDIR, std::generic_category()).message()) != std::string::npos;
    EXPECT_TRUE(reasoned);
}

TEST_F(StoredPreferences, ValuesThatAreNotTextStayReadable) {
    WriteRaw(R"({"n":3,"f":0.5,"b":true,"o":{"x":[1,2]},"z":null})");
    Preferences p;
    p.Open(dir);
    EXPECT_EQ(p.GetInt("n"), 3);
    EXPECT_FLOAT_EQ(p.GetFloat("f"), 0.5f);
    // A value that is not a string is handed out as its JSON text: the boolean becomes "true" and
    // the object its compact form without spaces.
    EXPECT_EQ(p.GetString("b"), "true");
    EXPECT_EQ(p.GetString("o"), R"({"x":[1,2]})");
    // A null counts as no value at all, so the key is reported as absent.
    EXPECT_FALSE(p.HasKey("z"));
}

}  // namespace

// A folder name in Latin-1 (or any bytes that are not UTF-8) ends up in a
// value; the file stays JSON and every byte reads back.
TEST_F(StoredPreferences, ValuesThatAreNotUtf8AreStoredFaithfully) {
    struct Case {
        std::string value;
        bool plainString;  // stored as a JSON string (else as its bytes)
    };
    // The literal "a\xff" "b" is split because b is a hex digit and would otherwise become part of
    // the escape.
    const Case cases[] = {
        {"/home/ren\xe9/Pictures/Velumbra/Velumbra_1.png", false},  // Latin-1 é
        {"a\xff"
         "b",
         false},                                 // a byte no UTF-8 text holds
        {"cut \xc3", false},                     // a character cut short
        {"\xed\xa0\x80", false},                 // a surrogate written as UTF-8
        {"\xc0\xaf", false},                     // an overlong "/"
        {"caf\xc3\xa9 \xf0\x9f\x8c\xb7", true},  // real UTF-8
        {"", true},
    };
    for (const auto& [value, plainString] : cases) {
        Preferences p;
        p.Open(dir);
        p.SetString("path", value);
        // The second, plain key shows that an unusual value does not spoil its neighbours in the
        // same file.
        p.SetString("after", "kept");
        ASSERT_TRUE(p.Save()) << EscapedForLog(value);
        const auto text = ReadFile(dir / Preferences::kFileName);
        ASSERT_TRUE(text);
        // With exceptions off a parse failure gives a discarded value. The parser rejects strings
        // that are not UTF-8, so raw bytes written into a string would fail here too.
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << "still JSON: " << EscapedForLog(*text);
        EXPECT_EQ(json["path"].is_string(), plainString) << EscapedForLog(value);
        // A second store has to read the value from disk; the first could answer from memory.
        Preferences again;
        again.Open(dir);
        EXPECT_EQ(again.GetString("path"), value) << EscapedForLog(value);
        EXPECT_EQ(again.GetString("after"), "kept");
        fs::remove(dir / Preferences::kFileName);
    }
}

// Something other than a file of a sensible size in place of preferences.json
// is unreadable, not damaged: refused unread, with its reason, and left alone.
TEST_F(StoredPreferences, AFifoADeviceOrAHugeFileIsRefusedUnreadAndLeftInPlace) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string reason;
    };
    const Case cases[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         MakeError(FileError::NotRegular).message()},
        {"/dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         MakeError(FileError::NotRegular).message()},
        {"sparse",
         [](const fs::path& p) {
             std::ofstream(p) << "{}";
             // One byte over the limit is the smallest size that is refused. Extending the file
             // leaves a hole, so it takes hardly any disk space.
             fs::resize_file(p, read_limit::kPreferences + 1);
         },
         MakeError(FileError::TooLarge).message()},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / Preferences::kFileName;
        c.make(file);
        ScopedLogCapture log;
        Preferences p;
        p.Open(dir);  // returns at once: the FIFO is opened without blocking
        EXPECT_TRUE(p.readOnly()) << c.what;
        EXPECT_FALSE(p.Save()) << c.what;
        // symlink_status looks at the link itself, so the /dev/zero case proves that the link is
        // still there and not merely its target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << c.what << ": left in place";
        EXPECT_FALSE(fs::exists(dir / "preferences.json.damaged")) << c.what;
        bool reasoned = false;
        for (const auto& l : log.ring().Lines()) reasoned |= l.text.find(c.reason) != std::string::npos;
        EXPECT_TRUE(reasoned) << c.what;
        // This removes the link, not the device it points to, and frees the name for the next
        // case.
        fs::remove(file);
    }
}
