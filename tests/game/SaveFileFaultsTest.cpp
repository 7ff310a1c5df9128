// The save file and the data folder under faults: writes that fail, files
// that cannot be read, a second instance, temporaries a killed run left.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "GameTestSupport.h"
#include "engine/core/DataFolder.h"
#include "game/core/DataManager.h"

using namespace vel;
using gametest::ReadText;
using gametest::TempDir;
using gametest::WriteText;
namespace fs = std::filesystem;

namespace {

// With a start position of 0, rfind can match only at the beginning, so text after the prefix does
// not matter.
bool LogStartsWith(ScopedLogCapture& log, const std::string& prefix) {
    for (const auto& l : log.ring().Lines())
        if (l.text.rfind(prefix, 0) == 0) return true;
    return false;
}

bool LogHas(ScopedLogCapture& log, const std::string& part) {
    for (const auto& l : log.ring().Lines())
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

// Level 7 tells a loaded record from a fresh one. Tests compare the file with this whole text, so
// a save that altered a single field would show.
const std::string kSaved = R"({"level":7,"TimeOpenApp":3,"RateGame":true,"eventory":[],"isTutorial":true})";

// Each row starts an engine on a good folder, then breaks the folder in one way and forces a save,
// so the fault meets the write and not the first load.
TEST(SaveFileFaults, AFailedWriteNamesTheCauseOfTheCallThatFailed) {
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> arrange;
        // Built from the errno value through the generic category, so the expected wording is the
        // platform's own.
        std::string cause;
        // Set for a fault made with permission bits, which do not hold root back.
        bool needsNonRoot;
    };
    // The save's temporary carries the process id, so the test has to build the same name to block
    // it with a folder.
    const std::string ownTemp = "GameData.dat.tmp." + std::to_string(::getpid());
    const Case cases[] = {
        {"folder at the file's name", [](const TempDir& d) { fs::create_directories(d / "GameData.dat"); },
         std::error_code(EISDIR, std::generic_category()).message(), false},
        {"folder at the temporary's name", [&](const TempDir& d) { fs::create_directories(d / ownTemp); },
         std::error_code(EISDIR, std::generic_category()).message(), false},
        {"folder without write permission",
         [](const TempDir& d) { fs::permissions(d.path(), fs::perms::owner_read | fs::perms::owner_exec); },
         std::error_code(EACCES, std::generic_category()).message(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && ::geteuid() == 0) continue;  // root writes anyway
        // Declared before the engine so that the folder outlives it; locals are destroyed in
        // reverse order.
        TempDir data;
        Engine engine(gametest::ConfigWithData(data.path()));
        auto* manager = Node::Create("DataManager")->AddComponent<DataManager>();
        engine.Step();
        c.arrange(data);
        ScopedLogCapture log;
        // A pause makes the manager save, which is where the arranged fault is met.
        engine.SendAppPause(true);
        EXPECT_TRUE(LogStartsWith(
            log, "[DATA] Write file failed.\n <path>: " + (data / "GameData.dat").string() + "\n <error>: " + c.cause));
        // A fresh record counts this start as 1, and the failed save must not reset it.
        EXPECT_EQ(manager->PlayerData().TimeOpenApp, 1) << "the record in memory is kept";
        // Without write permission on the folder its entries cannot be deleted, and TempDir
        // ignores removal errors, so the folder would stay behind.
        fs::permissions(data.path(), fs::perms::owner_all);
    }
}

// Covers two ways for the save file to exist and yet not be readable. The run must go on with a
// fresh record and must not replace the file with it.
TEST(SaveFileFaults, AFileThatCannotBeReadStaysAndIsNeverOverwritten) {
    struct Case {
        const char* name;
        bool asFolder;  // else: a file without read permission
    };
    const Case cases[] = {{"a folder at the file's name", true}, {"mode 000", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.asFolder && ::geteuid() == 0) continue;  // root reads anyway
        TempDir data;
        const fs::path file = data / "GameData.dat";
        if (c.asFolder) {
            fs::create_directories(file);
        } else {
            WriteText(file, kSaved);
            ::chmod(file.c_str(), 0);
        }
        {
            Engine engine(gametest::ConfigWithData(data.path()));
            auto* manager = Node::Create("DataManager")->AddComponent<DataManager>();
            // Opened before the first frame, because the manager reads the file during that step
            // and not when it is added.
            ScopedLogCapture log;
            engine.Step();
            EXPECT_TRUE(LogStartsWith(log, "[DATA] Read file failed.\n <path>: " + file.string()));
            // The stored count is 3, so a 1 shows a fresh record and not one read from the file.
            EXPECT_EQ(manager->PlayerData().TimeOpenApp, 1) << "the run goes on in memory";
            // Pause and quit are both moments to save, so both get their chance to overwrite the
            // file.
            engine.SendAppPause(true);
            engine.SendAppQuit();
            EXPECT_TRUE(LogHas(log, "[DATA] Write file skipped: the save file cannot be read"));
        }
        // Checked after the inner block has ended, so anything the engine does while shutting down
        // is covered too.
        EXPECT_FALSE(fs::exists(data / "GameData.dat.damaged")) << "not treated as damage";
        if (!c.asFolder) {
            ::chmod(file.c_str(), 0600);
            EXPECT_EQ(ReadText(file), kSaved) << "the progress is intact";
        }
    }
}

TEST(SaveFileFaults, ASecondInstanceIsToldTheFolderIsInUseAndWritesNothing) {
    TempDir data;
    WriteText(data / "GameData.dat", kSaved);
    WriteText(data / "preferences.json", "{\"k\": \"v\"}\n");
    // Holds the folder's lock from within this process, so the lock has to work between two
    // holders in one process as well as between processes.
    DataFolder first;  // the running instance
    ASSERT_EQ(first.Open(data.path()), DataFolder::Status::Writable);
    {
        // Opened before the engine, since the engine's constructor opens the folder and reports
        // that it is in use.
        ScopedLogCapture log;
        Engine second(gametest::ConfigWithData(data.path()));
        EXPECT_EQ(second.dataFolder().status(), DataFolder::Status::InUse);
        EXPECT_TRUE(LogHas(log, "is in use by another running instance"));
        auto* manager = Node::Create("DataManager")->AddComponent<DataManager>();
        second.Step();
        EXPECT_EQ(manager->PlayerData().level, 7) << "it still reads what is there";
        EXPECT_EQ(second.preferences().GetString("k"), "v");
        // Changes the value in memory only; the Save below has to refuse and return false.
        second.preferences().SetString("k", "changed");
        EXPECT_FALSE(second.preferences().Save());
        second.SendAppPause(true);
        second.SendAppQuit();
    }
    EXPECT_EQ(ReadText(data / "GameData.dat"), kSaved);
    EXPECT_EQ(ReadText(data / "preferences.json"), "{\"k\": \"v\"}\n");
    // Closed by hand because first would otherwise hold the lock until the end of the test, and
    // next needs it.
    first.Close();
    Engine next(gametest::ConfigWithData(data.path()));
    EXPECT_TRUE(next.dataFolder().writable()) << "the lock ends with its holder";
}

TEST(SaveFileFaults, AStartRemovesTemporariesAKilledRunLeftButNotItsOwn) {
    TempDir data;
    const std::string own = "GameData.dat.tmp." + std::to_string(::getpid());
    // One name without a process id, one with another id, and one that belongs to the preferences
    // file.
    const char* stale[] = {"GameData.dat.tmp", "GameData.dat.tmp.999999", "preferences.json.tmp.12"};
    for (const char* name : stale) WriteText(data / name, "half");
    WriteText(data / own, "mine");
    // Contains ".tmp" but is no temporary, so a clean-up that matched only that piece of the name
    // would wrongly remove it.
    WriteText(data / "notes.tmpl", "kept");
    // Constructing the engine is enough to trigger the clean-up; no frame is needed.
    Engine engine(gametest::ConfigWithData(data.path()));
    for (const char* name : stale) EXPECT_FALSE(fs::exists(data / name)) << name;
    EXPECT_TRUE(fs::exists(data / own));
    EXPECT_TRUE(fs::exists(data / "notes.tmpl"));
}

TEST(SaveFileFaults, AFolderThatCannotHoldFilesIsUnusableAndSaid) {
    TempDir data;
    WriteText(data / "file", "x");
    struct Case {
        const char* name;
        fs::path path;
    };
    // The first path exists but is not a folder; the second cannot be created because its parent
    // is a file.
    const Case cases[] = {{"a regular file", data / "file"}, {"below a regular file", data / "file" / "sub"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        DataFolder folder;
        EXPECT_EQ(folder.Open(c.path), DataFolder::Status::Unusable);
        EXPECT_FALSE(folder.writable());
        EXPECT_TRUE(LogHas(log, "nothing will be saved"));
    }
}

}  // namespace
