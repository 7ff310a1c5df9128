// Script numbers out of range, and a quit request ending a long command.
#include <gtest/gtest.h>

#include <string>

#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

using namespace vel;

namespace {

// Feeds short scripts to the parser and checks the exact error text, then runs parsed ones against
// a live engine. The quit test hands ScriptRunner its own step function, so it counts the frames
// the runner asks for and requests the quit from inside one of them.
TEST(ScriptLimits, NumbersOutsideTheirRangeStopTheParseWithTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"frames 1e19", "line 1: frames must be at most 216000, not 1e19"},
        {"frames 216001", "line 1: frames must be at most 216000, not 216001"},
        {"\nwait 3601", "line 2: seconds must be at most 3600, not 3601"},
        {"wait 1e300", "line 1: seconds must be at most 3600, not 1e300"},
        {"drag 0 0 500 500 1e9", "line 1: seconds must be at most 3600, not 1e9"},
        {"drag 0 0 500 500 1e8", "line 1: seconds must be at most 3600, not 1e8"},
        {"tap 1e300 5", "line 1: coordinate 1e300 is outside -100000..100000"},
        {"drag 0 -2e5 1 1 1", "line 1: coordinate -2e5 is outside -100000..100000"},
        {"frames inf", "line 1: 'inf' is not a number in 'frames N'"},
        {"frames 1\nkey NoSuchKey", "line 2: unknown key 'NoSuchKey'"},
        {"key Escapee", "line 1: unknown key 'Escapee'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Script::Parse(c.text, &error));
        EXPECT_EQ(error, c.error);
    }
    // The limits themselves are accepted: 216000 frames, 3600 seconds, coordinates of 100000
    // either way.
    for (const char* ok : {"frames 216000", "wait 3600", "drag -100000 0 100000 0 0.5", "tap 0 0", "key Escape",
                           "key \"AC Back\"", "key Backspace", "key Return", "key Space", "key A"}) {
        SCOPED_TRACE(ok);
        EXPECT_TRUE(Script::Parse(ok));
    }
}

TEST(ScriptLimits, AQuitRequestEndsAnyRunningCommandWithinAFrame) {
    const char* commands[] = {"drag 0 0 500 500 3600", "wait 3600", "frames 216000"};
    for (const char* text : commands) {
        SCOPED_TRACE(text);
        Engine engine;
        int frames = 0;
        ScriptRunner runner(engine, [&] {
            engine.Step();
            if (++frames == 5) engine.RequestQuit();
        });
        // The trailing command catches a quit that ends just the first one: its frames would push
        // the count past 5.
        const auto script = Script::Parse(std::string(text) + "\nframes 10\n");
        ASSERT_TRUE(script);
        const size_t queuedBefore = Input::Get().pendingCount();
        const ScriptResult r = runner.Run(*script);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(frames, 5) << "no frame after the request";
        // Compared with the count before the run, one more pending event is allowed; a drag that
        // kept queuing moves without stepping frames would exceed that.
        EXPECT_LE(Input::Get().pendingCount(), queuedBefore + 1) << "the command stopped, not only its frames";
    }
}

}  // namespace
