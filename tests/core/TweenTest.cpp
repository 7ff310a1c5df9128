/*
 * Steps an Engine frame by frame at 1/60 s and compares what its tweens have written, and how
 * often their completions ran, with values worked out by hand. A tween comes from engine.tweens()
 * and writes through a setter lambda, or from a node helper such as TweenLocalPosition and writes
 * into the transform. Tests then advance with Step or Run and read captured locals, the node or
 * the Tween handle. Durations turn into frame counts (0.5 s is 30 frames), so changing a duration
 * means changing the frame counts beside it. The easing curves are evaluated directly, without an
 * engine.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"

using namespace vel;

namespace {

TEST(Tweens, RunDurationFramesStartingTheFrameAfterCreation) {
    Engine engine;
    float value = -1;
    int completed = 0;
    engine.tweens()
        .To(0.0f, 1.0f, 0.5f, std::function<void(float)>([&](float v) { value = v; }))
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    engine.Step();  // made before frame 1, so frame 1 advances it by one step
    // One frame is 1/60 s of a 0.5 s tween, so the linear value is (1/60) / 0.5 = 1/30.
    EXPECT_NEAR(value, 1.0f / 30.0f, 1e-5f);
    // This makes 29 frames, where the value is 29/30: just short of the end, with no completion
    // yet.
    engine.Run(28);
    EXPECT_LT(value, 1.0f);
    EXPECT_EQ(completed, 0);
    engine.Step();  // 30 frames of 1/60 s
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
    // Further frames must not run the completion a second time.
    engine.Run(3);
    EXPECT_EQ(completed, 1);
}

TEST(Tweens, KillCompleteJumpsToEndAndKillWithoutCompleteStopsWhereItIs) {
    Engine engine;
    struct Case {
        bool complete;
        float expectedValue;
        int expectedCompletions;
    };
    // Completing writes the end value 10 and reports once. Without it the value keeps its initial
    // -1, because the setter has not run during the delay.
    for (Case c : {Case{true, 10.0f, 1}, Case{false, -1.0f, 0}}) {
        float value = -1;
        int completions = 0;
        Tween t = engine.tweens()
                      .To(0.0f, 10.0f, 1.0f, std::function<void(float)>([&](float v) { value = v; }))
                      .SetDelay(5)
                      .OnComplete([&] { ++completions; });
        engine.Step();
        t.Kill(c.complete);
        // 400 frames are 6.67 s, longer than the 5 s delay and the 1 s duration together, so a
        // tween that was still alive would show itself.
        engine.Run(400);
        EXPECT_FLOAT_EQ(value, c.expectedValue) << "complete=" << c.complete;
        EXPECT_EQ(completions, c.expectedCompletions) << "complete=" << c.complete;
        EXPECT_FALSE(t.IsActive());
    }
}

TEST(Tweens, DiesSilentlyWithItsTarget) {
    Engine engine;
    Node* n = Node::Create("n");
    int completions = 0;
    TweenScale(*n, {2, 2, 2}, 0.2f).OnComplete([&] { ++completions; });
    engine.Run(3);
    // The node goes after 3 of the tween's 12 frames; the next 30 would have been enough to finish
    // it.
    n->Destroy();
    engine.Run(30);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

TEST(Tweens, ScaledStallAtTimeScaleZeroUnscaledDoesNot) {
    Engine engine;
    Node* scaled = Node::Create("s");
    Node* unscaled = Node::Create("u");
    TweenLocalPosition(*scaled, {10, 0, 0}, 0.25f);
    TweenLocalPosition(*unscaled, {10, 0, 0}, 0.25f).SetUnscaled();
    // Set before the first step, so the scaled tween never advances and stays at exactly 0. The 20
    // frames below exceed the 15 that the unscaled tween needs.
    engine.clock().SetTimeScale(0);
    engine.Run(20);
    EXPECT_FLOAT_EQ(scaled->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(unscaled->transform().localPosition().x, 10.0f);
}

TEST(Tweens, GetterFormReadsStartAfterDelayAndDelayedCallFires) {
    Engine engine;
    Node* n = Node::Create("n");
    // The node stands at 0 now and is moved to 50 during the delay. The tween must therefore run
    // from 50 to 100, not from 0.
    TweenLocalPosition(*n, {100, 0, 0}, 0.1f).SetDelay(0.1f).SetEase(Ease::Linear);
    int calls = 0;
    engine.tweens().DelayedCall(0.05f, [&] {
        ++calls;
        n->transform().SetLocalPosition({50, 0, 0});  // moved before the tween starts
    });
    engine.Step();
    // 7 frames are 0.1167 s, at most 0.0167 s into the tween, so x is at most 50 + 50 * 0.0167 /
    // 0.1 = 58.3. A start taken at creation would give no more than 16.7.
    engine.Run(6);  // 7 frames: delay 0.1 s passed, tween just started from 50
    EXPECT_EQ(calls, 1);
    EXPECT_GT(n->transform().localPosition().x, 50.0f);
    EXPECT_LT(n->transform().localPosition().x, 60.0f);
    engine.Run(10);
    EXPECT_FLOAT_EQ(n->transform().localPosition().x, 100.0f);
}

// Loops and yoyo: a linear 0 -> 10 tween of 0.24 s (14.4 frames), stepped
// `frames` frames. Loop boundaries fall between frames, so the time past the
// end of a loop is carried into the next one: at frame 20, 1/3 s in, the
// second loop is 0.0933 s along (t = 0.3889), not the 5 frames a restart would give.
struct LoopCase {
    const char* name;
    // -1 repeats without end, so such a row is never done.
    int loops;
    bool yoyo;
    int frames;
    float want;
    bool done;
};

// Worked rows: 35 frames are 0.5833 s, or 2.4306 loops, so the third loop is at 4.3056. 110 frames
// are 7.6389 loops, and the eighth runs back: 10 * (1 - 0.6389) = 3.6111.
const LoopCase kLoopCases[] = {
    {"Once_Midway", 1, false, 6, 4.1667f, false},
    {"Once_Ended", 1, false, 20, 10, true},
    {"Repeat_SecondLoopStartsOverWithOvershoot", 3, false, 20, 3.8889f, false},
    {"Yoyo_SecondLoopRunsBack", 3, true, 20, 6.1111f, false},
    {"Yoyo_ThirdLoopRunsForwardAgain", 3, true, 35, 4.3056f, false},
    {"Yoyo_EvenLoopCountEndsAtTheStart", 2, true, 40, 0, true},
    {"Yoyo_OddLoopCountEndsAtTheEnd", 3, true, 60, 10, true},
    {"Repeat_EndsAtTheEnd", 2, false, 40, 10, true},
    {"Yoyo_ForeverEighthLoopRunsBack", -1, true, 110, 3.6111f, false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LoopCase. Failures then print the row's name instead of its bytes.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, ValueAfterFrames) {
    const LoopCase& c = GetParam();
    Engine engine;
    float value = -1;
    int completions = 0;
    Tween t = engine.tweens()
                  .To(0.0f, 10.0f, 0.24f, std::function<void(float)>([&](float v) { value = v; }))
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.yoyo)
                  .OnComplete([&] { ++completions; });
    engine.Run(c.frames);
    EXPECT_NEAR(value, c.want, 1e-3f);
    EXPECT_EQ(t.IsActive(), !c.done);
    EXPECT_EQ(completions, c.done ? 1 : 0) << "OnComplete runs after the last loop only";
}

INSTANTIATE_TEST_SUITE_P(Tweens, TweenLoops, ::testing::ValuesIn(kLoopCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tweens, KillingAYoyoMidwayCompletesOnTheValueItsLastLoopEndsOn) {
    Engine engine;
    for (int loops : {2, 3}) {
        float value = -1;
        Tween t = engine.tweens()
                      .To(0.0f, 10.0f, 1.0f, std::function<void(float)>([&](float v) { value = v; }))
                      .SetLoops(loops, true);
        // 10 frames lie inside the first loop of 60, so both loop counts are killed at the same
        // place and differ only in where they end: 0 after two loops, 10 after three.
        engine.Run(10);
        t.Kill(true);
        EXPECT_FLOAT_EQ(value, loops % 2 == 0 ? 0.0f : 10.0f) << loops << " loops";
    }
}

TEST(Tweens, KillTweensOfStopsOnlyThatTargetsTweens) {
    Engine engine;
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    int aDone = 0, bDone = 0, freeDone = 0;
    TweenLocalPosition(*a, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++aDone; });
    TweenScale(*a, {3, 3, 1}, 0.5f).OnComplete([&] { ++aDone; });
    TweenLocalPosition(*b, {10, 0, 0}, 0.5f).OnComplete([&] { ++bDone; });
    // A delayed call belongs to no node, so killing the tweens of a must not touch it.
    engine.tweens().DelayedCall(0.5f, [&] { ++freeDone; });
    engine.Run(6);
    // Six of 30 linear frames put a at about 2, clearly away from both ends, so a jump or further
    // movement would be noticed.
    const float aX = a->transform().localPosition().x;

    engine.tweens().KillTweensOf(*a);  // silently: a stays where it is
    engine.Run(60);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, aX);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(freeDone, 1);
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, 10);

    TweenLocalPosition(*a, {-5, 0, 0}, 1.0f).OnComplete([&] { ++aDone; });
    TweenLocalPosition(*b, {-5, 0, 0}, 1.0f).OnComplete([&] { ++bDone; });
    engine.Step();
    engine.tweens().KillTweensOf(*a, true);  // completing: jumps to the end value
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, -5);
    // A count of 1 also shows that the two tweens killed silently before never reported.
    EXPECT_EQ(aDone, 1);
    EXPECT_EQ(engine.tweens().ActiveCount(), 1u) << "b's tween runs on";
}

TEST(Tweens, KillAllStopsOrCompletesEveryTween) {
    for (bool complete : {false, true}) {
        Engine engine;
        Node* n = Node::Create("n");
        int completions = 0;
        float value = -1;
        TweenScale(*n, {2, 2, 1}, 1.0f).OnComplete([&] { ++completions; });
        engine.tweens().To(0.0f, 1.0f, 1.0f, std::function<void(float)>([&](float v) { value = v; })).OnComplete([&] {
            ++completions;
        });
        // A delayed call is counted and completed like a tween, which makes three completions in
        // the completing round.
        engine.tweens().DelayedCall(1.0f, [&] { ++completions; });
        engine.Run(3);
        engine.tweens().KillAll(complete);
        EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
        EXPECT_EQ(completions, complete ? 3 : 0);
        EXPECT_EQ(value == 1.0f, complete);
        EXPECT_EQ(n->transform().localScale().x == 2.0f, complete);
        // 120 frames are 2 s, twice the duration of each tween made here.
        engine.Run(120);
        EXPECT_EQ(completions, complete ? 3 : 0) << "nothing runs afterwards";
    }
}

TEST(Tweens, ATweenStartedByACompletionDuringKillAllStillRuns) {
    // A chain: the completion of one tween starts the next one.
    Engine engine;
    float next = -1;
    // Declared outside the callback so that the handle can still be asked after KillAll has
    // returned. The new tween is added while KillAll is completing the old one and must not be
    // swept away with it.
    Tween chained;
    engine.tweens().DelayedCall(1.0f, [&] {
        chained = engine.tweens().To(0.0f, 1.0f, 0.1f, std::function<void(float)>([&](float v) { next = v; }));
    });
    engine.tweens().KillAll(true);
    ASSERT_TRUE(chained.IsActive());
    engine.Run(10);
    EXPECT_FLOAT_EQ(next, 1.0f);
    EXPECT_FALSE(chained.IsActive());
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop counts from 0 to InOutBounce, so a curve added after that enumerator is not covered
    // until the bound moves.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f), 1.0f) << e;
        // Input outside 0 to 1 is clamped, so a step past the end cannot extrapolate.
        EXPECT_FLOAT_EQ(Evaluate(ease, -3.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, 7.0f), 1.0f) << e;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "back overshoots";
    EXPECT_EQ(EaseFromName("outBack"), Ease::OutBack);
    // An unknown name gives Linear, which differs from kDefaultEase.
    EXPECT_EQ(EaseFromName("no-such-curve"), Ease::Linear);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
