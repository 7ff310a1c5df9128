// Show and hide animations: UIAnimation completion order, UIScale and
// UIAnchorPosition tweens, the comparer. Time is stepped on the fixed clock.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIAnchorPosition.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIScale.h"
#include "game/ui/UITransitionComparer.h"

using namespace vel;

namespace {

// Length of one engine step, the unit for the timing margins below.
constexpr float kFrame = 1.f / 60.f;

void StepSeconds(Engine& engine, float seconds) { engine.Run(static_cast<int>(std::lround(seconds * 60))); }

// Steps until `done` and returns the clock time then (-1 when it never happens).
float TimeUntil(Engine& engine, const bool& done, float maxSeconds = 3) {
    // 3 s allow at most 180 steps. `done` is a reference that the caller's callback sets during a
    // step, so the loop sees the change. The result is the clock's own time, which equals the
    // elapsed time only if the engine was not stepped before.
    const int frames = static_cast<int>(maxSeconds * 60);
    for (int i = 0; i < frames && !done; ++i) engine.Step();
    return done ? engine.clock().time() : -1.f;
}

// Adds a child node that scales itself from 0 to 1, as no target is set. Tests therefore read the
// result from the component's own node.
UIScale* AddScale(Node& parent, const char* name, float delay, float duration) {
    Node* n = Node::Create(name, &parent);
    auto* s = n->AddComponent<UIScale>();
    s->delay = delay;
    s->duration = duration;
    s->from = {0, 0, 1};
    s->to = {1, 1, 1};
    return s;
}

// A set of transitions and the time at which the whole animation should report. That time is the
// delay plus the duration of whichever transition is first when Play is called.
struct CompletionCase {
    const char* name;
    std::vector<std::pair<float, float>> delayAndDuration;  // stored order
    // Whether Initialize is called before Play. It sorts the stored list by total time, longest
    // first, and so changes which transition decides.
    bool initialize;
    float expectedSeconds;
};

class FrameAnimationCompletion : public ::testing::TestWithParam<CompletionCase> {};

// The animation reports when the first transition in its list ends, even if others are still
// running. With the short one first it reports at 0.3 s, although another runs until 0.8 s.
TEST_P(FrameAnimationCompletion, CompletesWithItsFirstTransition) {
    const auto& c = GetParam();
    Engine engine;
    Node* root = Node::Create("panel");
    auto* anim = root->AddComponent<UIAnimation>();
    int i = 0;
    for (auto [delay, duration] : c.delayAndDuration)
        anim->transitions.emplace_back(AddScale(*root, i++ == 0 ? "first" : "other", delay, duration));
    if (c.initialize) anim->Initialize();

    bool done = false;
    int calls = 0;
    anim->Play([&] {
        done = true;
        ++calls;
    });
    EXPECT_FALSE(done);
    // The margin of one and a half steps is 0.025 s, far less than the 0.2 s between the closest
    // totals (0.3 and 0.5), so a wrong transition cannot pass for the right one.
    EXPECT_NEAR(TimeUntil(engine, done), c.expectedSeconds, 1.5f * kFrame);
    // Another second lets the longer transitions end as well; they must not call back again.
    StepSeconds(engine, 1);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, FrameAnimationCompletion,
                         ::testing::Values(
                             // totals 0.3, 0.8 (0.3 delay + 0.5), 0.5: the first one decides.
                             CompletionCase{"StoredShortFirst", {{0, 0.3f}, {0.3f, 0.5f}, {0, 0.5f}}, false, 0.3f},
                             CompletionCase{"StoredLongestFirst", {{0.3f, 0.5f}, {0, 0.5f}, {0, 0.3f}}, false, 0.8f},
                             CompletionCase{
                                 "InitializeSortsLongestFirst", {{0, 0.3f}, {0.3f, 0.5f}, {0, 0.5f}}, true, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Completion hangs on the first transition alone. With no transitions Play calls back before it
// returns; with a first transition that has lost its target nothing ever reports, while the second
// still reaches its end value.
TEST(UIAnimation, EmptyAnimationCompletesAtOnceAndATargetlessFirstTransitionNever) {
    Engine engine;
    Node* root = Node::Create("panel");
    auto* empty = root->AddComponent<UIAnimation>();
    int emptyCalls = 0;
    empty->Play([&] { ++emptyCalls; });
    EXPECT_EQ(emptyCalls, 1);

    auto* anim = root->AddComponent<UIAnimation>();
    auto* first = root->AddComponent<UIScale>();
    first->duration = 0.2f;
    // Set explicitly and then destroyed, because a UIScale without a set target would scale its
    // own node and complete normally.
    first->target = Node::Create("gone", root);
    Destroy(first->target.Get());  // a target that is gone means none
    UIScale* second = AddScale(*root, "second", 0, 0.2f);
    anim->transitions = {first, second};
    bool done = false;
    anim->Play([&] { done = true; });
    // A negative result is TimeUntil's sign for never: 60 steps pass, five times the 0.2 s both
    // transitions would need.
    EXPECT_LT(TimeUntil(engine, done, 1), 0.f);
    // The other transitions still play.
    EXPECT_FLOAT_EQ(second->node().transform().localScale().x, 1);
}

TEST(UIAnimation, PlayingAgainRestartsFromTheStartAndDropsTheEarlierCompletion) {
    Engine engine;
    Node* root = Node::Create("panel");
    auto* anim = root->AddComponent<UIAnimation>();
    UIScale* scale = AddScale(*root, "pop", 0, 0.5f);
    anim->transitions = {scale};
    int firstCalls = 0, secondCalls = 0;
    anim->Play([&] { ++firstCalls; });
    // 15 of 30 steps, so the first play is half way and its completion is still due when Play is
    // called again.
    StepSeconds(engine, 0.25f);
    EXPECT_GT(scale->node().transform().localScale().x, 0.3f);

    anim->Play([&] { ++secondCalls; });
    EXPECT_FLOAT_EQ(scale->node().transform().localScale().x, 0);  // back to `from`
    // 60 steps cover the rest of the first play and the whole second one. A first completion that
    // was still pending would show up here.
    StepSeconds(engine, 1);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
}

TEST(UIAnimation, StopLeavesElementsWhereTheyAreAndResetStatePutsThemBack) {
    Engine engine;
    Node* root = Node::Create("panel");
    auto* anim = root->AddComponent<UIAnimation>();
    UIScale* scale = AddScale(*root, "pop", 0, 1);
    anim->transitions = {scale};
    int calls = 0;
    anim->Play([&] { ++calls; });
    StepSeconds(engine, 0.5f);
    anim->Stop();
    // Taken right after Stop and compared again 60 steps later, so a tween that kept running would
    // be noticed.
    const float stopped = scale->node().transform().localScale().x;
    StepSeconds(engine, 1);
    EXPECT_FLOAT_EQ(scale->node().transform().localScale().x, stopped);
    EXPECT_NEAR(stopped, 0.5f, 0.02f);

    // Returns the element to `from`, here 0. The steps that follow check that neither Stop nor
    // ResetState lets the completion through later.
    anim->ResetState();
    EXPECT_FLOAT_EQ(scale->node().transform().localScale().x, 0);
    StepSeconds(engine, 1);
    EXPECT_EQ(calls, 0);
}

// One tween setting with its expected value. `unscaled` chooses which time the tween follows, and
// timeScale 0 makes the two differ.
struct ScaleCase {
    const char* name;
    float delay;
    Ease ease;
    bool unscaled;
    float timeScale;
    float expectedAtHalfSecond;  // x scale 0.5 s after the start, from 0 to 1 over 1 s
};

class FrameScaleTiming : public ::testing::TestWithParam<ScaleCase> {};

// Runs the transition directly, without a UIAnimation, so the timing comes from the UIScale alone.
TEST_P(FrameScaleTiming, FollowsDelayEaseAndTimeMode) {
    const auto& c = GetParam();
    Engine engine;
    // At time scale 0 the engine still steps, but scaled time stands still. Tweens on unscaled
    // time must go on.
    engine.clock().SetTimeScale(c.timeScale);
    Node* root = Node::Create("panel");
    UIScale* scale = AddScale(*root, "pop", c.delay, 1);
    scale->ease = c.ease;
    scale->unscaled = c.unscaled;
    scale->DoTransition(nullptr);
    StepSeconds(engine, 0.5f);
    // A margin of 0.03 is just under two steps of a 1 s tween, which moves by about 0.017 per
    // step.
    EXPECT_NEAR(scale->node().transform().localScale().x, c.expectedAtHalfSecond, 0.03f);
}

// The values are those half way through: OutQuad gives 1 - (1 - 0.5)² = 0.75, and a delay of 0.6 s
// has not run out at 0.5 s, so the scale is still 0.
INSTANTIATE_TEST_SUITE_P(Cases, FrameScaleTiming,
                         ::testing::Values(ScaleCase{"Linear", 0, Ease::Linear, false, 1, 0.5f},
                                           ScaleCase{"OutQuad", 0, Ease::OutQuad, false, 1, 0.75f},
                                           ScaleCase{"HeldAtFromDuringDelay", 0.6f, Ease::Linear, false, 1, 0},
                                           ScaleCase{"ScaledStallsWhenTimeStops", 0, Ease::Linear, false, 0, 0},
                                           ScaleCase{"UnscaledRunsWhenTimeStops", 0, Ease::Linear, true, 0, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

class FrameAnchorSnapping : public ::testing::TestWithParam<bool> {};

TEST_P(FrameAnchorSnapping, MovesTheAnchoredPositionAndRoundsWhenSnapping) {
    const bool snapping = GetParam();
    Engine engine;
    Node* n = Node::Create("slide");
    auto* rect = n->AddComponent<ui::RectTransform>();
    auto* move = n->AddComponent<UIAnchorPosition>();
    ASSERT_EQ(move->target.Get(), rect);  // its own rectangle by default
    move->from = {0, -300};
    // 101 units over 60 steps put the position between whole numbers at the step checked below.
    // Without a fraction, the snapping and the plain case would look the same.
    move->to = {101, 0};
    move->duration = 1;
    move->snapping = snapping;
    bool done = false;
    move->DoTransition([&] { done = true; });
    // The element stands at `from` as soon as DoTransition returns, before the first step.
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{0, -300}));

    engine.Run(13);  // 13/60 of the way: 21.88 units across
    const float x = rect->anchoredPosition().x;
    // Snapping turns 21.88 into 22 and can shift a value by at most half a unit, so a margin of 1
    // fits both cases. It is still less than one step of travel, about 1.68 units.
    EXPECT_NEAR(x, 101.f * 13 / 60, 1.0f);
    if (snapping) {
        EXPECT_FLOAT_EQ(x, std::round(x));
    } else {
        EXPECT_NE(x, std::round(x));
    }

    // Above 0 means that the completion came, since TimeUntil gives -1 otherwise.
    EXPECT_GT(TimeUntil(engine, done), 0.f);
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{101, 0}));
}

INSTANTIATE_TEST_SUITE_P(Snapping, FrameAnchorSnapping, ::testing::Bool());

// Both copy calls read the target's value at the time of the call. Moving the target between them
// shows that `from` keeps the first value when `to` is taken.
TEST(UITransition, CopyStartAndFinishStateReadTheTarget) {
    Engine engine;
    Node* n = Node::Create("pop");
    auto* scale = n->AddComponent<UIScale>();
    n->transform().SetLocalScale({2, 3, 1});
    scale->CopyStartState();
    n->transform().SetLocalScale({4, 5, 1});
    scale->CopyFinishState();
    EXPECT_EQ(scale->from, (Vec3{2, 3, 1}));
    EXPECT_EQ(scale->to, (Vec3{4, 5, 1}));

    auto* rect = n->AddComponent<ui::RectTransform>();
    auto* move = n->AddComponent<UIAnchorPosition>();
    rect->SetAnchoredPosition({7, 8});
    move->CopyStartState();
    rect->SetAnchoredPosition({9, 10});
    move->CopyFinishState();
    EXPECT_EQ(move->from, (Vec2{7, 8}));
    EXPECT_EQ(move->to, (Vec2{9, 10}));
}

// Total time is delay plus duration, so 0.5 + 0.3 ties with 0 + 0.8. A positive result puts the
// first argument later, which is how the shorter transition ends up behind.
TEST(UITransitionComparer, OrdersLongestTotalDurationFirst) {
    Engine engine;
    Node* root = Node::Create("panel");
    UIScale* shortOne = AddScale(*root, "short", 0, 0.3f);
    UIScale* longOne = AddScale(*root, "long", 0.5f, 0.3f);  // 0.8 in total
    UIScale* sameAsLong = AddScale(*root, "same", 0, 0.8f);
    const UITransitionComparer& cmp = UIAnimation::comparer;
    EXPECT_GT(cmp.Compare(shortOne, longOne), 0);
    EXPECT_LT(cmp.Compare(longOne, shortOne), 0);
    EXPECT_EQ(cmp.Compare(longOne, sameAsLong), 0);
}

}  // namespace
