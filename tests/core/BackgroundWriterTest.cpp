// The background writer of the stored files: in order, coalescing, flushed
// on demand and at the end, failures reported with the failing call's error,
// and an engine whose pause hands its saves over without waiting for them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/BackgroundWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"

using namespace vel;
namespace fs = std::filesystem;

namespace {

struct Folder {
    fs::path dir = fs::temp_directory_path() / ("vel-writer-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Folder() { fs::remove_all(dir); }
};

// Holds the writer inside its first write: the write's temporary is a FIFO no
// one reads yet, so opening it waits. Release() lets it go on (the write then
// fails: a FIFO cannot be synced).
struct Gate {
    fs::path fifo;
    explicit Gate(const fs::path& target) : fifo(target.string() + ".tmp." + std::to_string(::getpid())) {
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    }
    void Release() {
        const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        EXPECT_GE(fd, 0);
        char sink[64];
        // The writer now writes a few bytes and fails at fsync; wait until it has removed its temporary.
        while (fs::exists(fs::symlink_status(fifo))) (void)!::read(fd, sink, sizeof sink);
        ::close(fd);
    }
};

}  // namespace

TEST(BackgroundWriter, WritesInOrderAndCoalescesAWriteStillWaiting) {
    Folder f;
    std::mutex m;
    std::vector<std::string> done;
    auto note = [&](std::string name) {
        return [&, name](bool, const std::error_code&) {
            std::lock_guard lock(m);
            done.push_back(name);
        };
    };
    BackgroundWriter writer;
    Gate gate(f.dir / "held");
    auto held = writer.Write(f.dir / "held", "x", note("held"));
    // While the writer is held: three saves of one file, one of another.
    std::vector<std::shared_ptr<const WriteTicket>> prefs;
    for (const char* text : {"v1", "v2", "v3"}) prefs.push_back(writer.Write(f.dir / "prefs", text, note("prefs")));
    auto record = writer.Write(f.dir / "record", "r1", note("record"));
    EXPECT_EQ(prefs[0], prefs[1]) << "a write still waiting takes the newer bytes";
    EXPECT_EQ(prefs[1], prefs[2]);
    EXPECT_EQ(writer.Pending(), 3u);
    gate.Release();
    writer.Flush();
    EXPECT_EQ(writer.Pending(), 0u);
    EXPECT_FALSE(held->ok());
    EXPECT_TRUE(prefs[2]->ok());
    EXPECT_TRUE(record->ok());
    EXPECT_EQ(ReadFile(f.dir / "prefs").value_or(""), "v3");
    EXPECT_EQ(ReadFile(f.dir / "record").value_or(""), "r1");
    EXPECT_EQ(writer.writesMade(), 3u) << "three saves of one file cost one write";
    EXPECT_EQ(done, (std::vector<std::string>{"held", "prefs", "record"})) << "in the order handed over";
}

TEST(BackgroundWriter, AFailedWriteSaysWhyAndTheDestructorFinishesEveryWrite) {
    Folder f;
    fs::create_directories(f.dir / "folder-in-the-way");
    std::error_code seen;
    std::shared_ptr<const WriteTicket> failed, written;
    {
        BackgroundWriter writer;
        failed = writer.Write(f.dir / "folder-in-the-way", "x", [&](bool, const std::error_code& e) { seen = e; });
        written = writer.Write(f.dir / "sub" / "late", "last");
    }  // no Flush: the destructor waits
    ASSERT_TRUE(failed->done());
    EXPECT_FALSE(failed->ok());
    EXPECT_EQ(seen, std::make_error_code(std::errc::is_a_directory));
    EXPECT_EQ(failed->error(), seen);
    EXPECT_TRUE(written->ok());
    EXPECT_EQ(ReadFile(f.dir / "sub" / "late").value_or(""), "last");
}

// A pause hands the preferences to the writer and returns while the write
// waits (a slow disk never holds the main thread); the engine's end waits for it.
TEST(BackgroundWriter, AnEngineWithBackgroundWritesNeverWaitsForTheDiskButFinishesAtTheEnd) {
    Folder f;
    const fs::path prefs = f.dir / "data" / Preferences::kFileName;
    std::shared_ptr<const WriteTicket> ticket;
    {
        EngineConfig config;
        config.dataDir = f.dir / "data";
        config.backgroundWrites = true;
        Engine engine(config);
        // The disk is slow: the writer is held in an earlier write (the player's record, say).
        Gate gate(f.dir / "data" / "held");
        engine.WriteStoredFile(f.dir / "data" / "held", "x");
        engine.preferences().SetString("first", "1");
        EXPECT_TRUE(engine.preferences().Save()) << "handed over";
        ASSERT_TRUE(engine.preferences().lastWrite());
        EXPECT_FALSE(engine.preferences().lastWrite()->done()) << "behind the held write, and Save has returned";
        for (int i = 0; i < 5; ++i) {
            engine.SendAppPause(i % 2 == 0);
            engine.preferences().SetString("n", std::to_string(i));
            engine.preferences().Save();
        }
        ticket = engine.preferences().lastWrite();
        EXPECT_EQ(engine.PendingWrites(), 2u) << "the held write and one for the six saves after it";
        gate.Release();
    }
    ASSERT_TRUE(ticket->done()) << "the engine's end waited";
    EXPECT_TRUE(ticket->ok()) << ticket->error().message();
    const std::string text = ReadFile(prefs).value_or("");
    EXPECT_NE(text.find("\"n\": \"4\""), std::string::npos) << text;
}
