#include <gtest/gtest.h>

#include "TestEngine.h"

using namespace vel;

namespace {

TEST(Tweens, RunDurationFramesStartingTheFrameAfterCreation) {
    Engine engine;
    float value = -1;
    int completed = 0;
    engine.tweens().To(0.0f, 1.0f, 0.5f, std::function<void(float)>([&](float v) { value = v; }))
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    engine.Step();  // made before frame 1, so frame 1 advances it by one step
    EXPECT_NEAR(value, 1.0f / 30.0f, 1e-5f);
    engine.Run(28);
    EXPECT_LT(value, 1.0f);
    EXPECT_EQ(completed, 0);
    engine.Step();  // 30 frames of 1/60 s
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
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
    for (Case c : {Case{true, 10.0f, 1}, Case{false, -1.0f, 0}}) {
        float value = -1;
        int completions = 0;
        Tween t = engine.tweens()
                      .To(0.0f, 10.0f, 1.0f, std::function<void(float)>([&](float v) { value = v; }))
                      .SetDelay(5)
                      .OnComplete([&] { ++completions; });
        engine.Step();
        t.Kill(c.complete);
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
    engine.clock().SetTimeScale(0);
    engine.Run(20);
    EXPECT_FLOAT_EQ(scaled->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(unscaled->transform().localPosition().x, 10.0f);
}

TEST(Tweens, GetterFormReadsStartAfterDelayAndDelayedCallFires) {
    Engine engine;
    Node* n = Node::Create("n");
    TweenLocalPosition(*n, {100, 0, 0}, 0.1f).SetDelay(0.1f).SetEase(Ease::Linear);
    int calls = 0;
    engine.tweens().DelayedCall(0.05f, [&] {
        ++calls;
        n->transform().SetLocalPosition({50, 0, 0});  // moved before the tween starts
    });
    engine.Step();
    engine.Run(6);  // 7 frames: delay 0.1 s passed, tween just started from 50
    EXPECT_EQ(calls, 1);
    EXPECT_GT(n->transform().localPosition().x, 50.0f);
    EXPECT_LT(n->transform().localPosition().x, 60.0f);
    engine.Run(10);
    EXPECT_FLOAT_EQ(n->transform().localPosition().x, 100.0f);
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f), 1.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, -3.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, 7.0f), 1.0f) << e;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "back overshoots";
    EXPECT_EQ(EaseFromName("outBack"), Ease::OutBack);
    EXPECT_EQ(EaseFromName("no-such-curve"), Ease::Linear);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
