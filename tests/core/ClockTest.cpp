// The clock: time kinds from one source, and the cap on a stalled frame.

#include <gtest/gtest.h>

#include <deque>

#include "TestEngine.h"

using namespace vel;

namespace {

// Hands out the deltas it was given, then 1/60 s.
class ScriptedSource : public TimeSource {
  public:
    explicit ScriptedSource(std::deque<double> deltas) : deltas_(std::move(deltas)) {}
    double NextDelta() override {
        if (deltas_.empty()) return 1.0 / 60.0;
        const double d = deltas_.front();
        deltas_.pop_front();
        return d;
    }

  private:
    std::deque<double> deltas_;
};

TEST(Clock, AStalledFrameIsCappedForGameTimeButNotForRealTime) {
    Clock clock(std::make_unique<ScriptedSource>(std::deque<double>{0.016, 2.0, 0.02}));
    clock.SetTimeScale(0.5f);
    clock.Advance();
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.016f);
    clock.Advance();  // a two-second stall (a window drag, a debugger)
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(clock.deltaTime(), 1.0f / 6.0f);
    EXPECT_NEAR(clock.unscaledTime(), 0.016 + 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(clock.realtimeSinceStartup(), 2.016, 1e-9) << "real time is not capped";
    clock.Advance();
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.02f);
    EXPECT_EQ(clock.frameCount(), 3);
}

TEST(Clock, TheCapIsASettingAndANegativeDeltaCountsAsNone) {
    Clock clock(std::make_unique<ScriptedSource>(std::deque<double>{2.0, -1.0}));
    clock.maximumDeltaTime = 0.05;
    clock.Advance();
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.05f);
    clock.Advance();  // a clock that went backwards
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.0f);
    EXPECT_NEAR(clock.realtimeSinceStartup(), 2.0, 1e-9);
}

TEST(Clock, ATimerDoesNotJumpAcrossAStallWithASourceSetOnTheEngine) {
    Engine engine;
    engine.clock().SetSource(std::make_unique<ScriptedSource>(std::deque<double>{1.0 / 60, 2.0}));
    int fired = 0;
    engine.tweens().DelayedCall(1.0f, [&] { ++fired; });
    engine.Run(2);  // 1/60 s, then a 2 s stall counted as 1/3 s
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(Time::time(), 1.0 / 60 + 1.0 / 3, 1e-5);
    engine.Run(38);  // 40 frames: 1/3 + 39/60 s, still short of 1 s
    EXPECT_EQ(fired, 0);
    engine.Run(2);
    EXPECT_EQ(fired, 1);
}

TEST(Clock, AnEngineOnRealTimeStartsWithOneStandardStep) {
    // Nothing has been measured before the first frame.
    EngineConfig config;
    config.realTime = true;
    Engine engine(config);
    engine.Step();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
}

}  // namespace
