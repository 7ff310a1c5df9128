// `waitlog`: a script waits for what a log line says has happened (a save on a
// worker thread, a scene loaded) instead of guessing a number of frames.

#include <gtest/gtest.h>

#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "render_support.h"

using namespace vel;
using namespace veltest;

namespace {

// Logs "saved N" on the frames it is told to.
class SaveAnnouncer : public Component {
  public:
    std::vector<long long> announceAt;
    long long frame = 0;
    void OnFrame() override {
        ++frame;
        for (long long at : announceAt)
            if (frame == at) Log::Info("saved " + std::to_string(at));
    }
};

class WaitLogRun : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!f.ok()) GTEST_SKIP() << "no SDL render device";
        announcer = Node::Create("announcer")->AddComponent<SaveAnnouncer>();
    }
    ScriptResult Run(const std::string& text) {
        std::string error;
        auto script = Script::Parse(text, &error);
        EXPECT_TRUE(script) << error;
        if (!script) return {};
        ScriptRunner runner(*f.engine);
        return runner.Run(*script);
    }
    RenderFixture f;
    SaveAnnouncer* announcer = nullptr;
};

TEST_F(WaitLogRun, RunsFramesUntilTheLineAppearsAndEachWaitStartsAfterTheLastMatch) {
    announcer->announceAt = {5, 12};
    const auto r = Run("waitlog 600 \"saved\"\nwaitlog 600 \"saved\"\n");
    ASSERT_TRUE(r.ok) << r.error;
    // The second wait does not stop on the first line again: it runs on to frame 12.
    EXPECT_EQ(announcer->frame, 12);
}

TEST_F(WaitLogRun, ALineAlreadyWrittenSinceTheLastMatchEndsTheWaitAtOnce) {
    announcer->announceAt = {2};
    const auto r = Run("frames 4\nwaitlog 600 \"saved 2\"\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(announcer->frame, 4);
}

TEST_F(WaitLogRun, NoSuchLineWithinTheTimeStopsTheRunWithItsLine) {
    ScopedLogCapture log;
    const auto r = Run("frames 1\nwaitlog 0 \"never written\"\nframes 50\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.error, "line 2: no log line holding \"never written\" within 0 s");
    EXPECT_LT(announcer->frame, 50);
}

TEST(WaitLogParse, NeedsSecondsAndText) {
    struct Case {
        const char* text;
        const char* error;  // empty: parses
    };
    const Case cases[] = {
        {"waitlog 5 \"TextNotify - Show:\"", ""},
        {"waitlog \"saved\"", "line 1: expected 'waitlog SECONDS \"TEXT\"'"},
        {"waitlog 5 \"\"", "line 1: expected 'waitlog SECONDS \"TEXT\"'"},
        {"waitlog -1 saved", "line 1: seconds must not be negative"},
        {"waitlog 4000 saved", "line 1: seconds must be at most 3600, not 4000"},
    };
    for (const Case& c : cases) {
        std::string error;
        const bool parsed = Script::Parse(c.text, &error).has_value();
        EXPECT_EQ(parsed, std::string(c.error).empty()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
