/*
 * Injects events straight into Input, without a window system, and reads back what a frame sees of
 * them. Events wait in a queue until Engine::Step applies them. The went-down and went-up signals,
 * text and wheel then last for that one frame, while held state and positions stay. A pointer or
 * key changes its held state at most once a frame, and further changes wait for later steps, so a
 * quick click is not lost. Each test creates its Engine before it calls Input::Get().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

using namespace vel;

namespace {

// One character per frame and signal: D went down, H held, U went up, '.' none.
std::string PointerTrace(Input& in) {
    std::string s;
    s += in.pointerWentDown() ? 'D' : '.';
    s += in.pointerHeld() ? 'H' : '.';
    s += in.pointerWentUp() ? 'U' : '.';
    return s;
}

// The same three signals for a key, so pointer and key traces read alike: "DH." is a new press,
// ".H." a hold and "..U" a release.
std::string KeyTrace(Input& in, const char* key) {
    std::string s;
    s += in.KeyWentDown(key) ? 'D' : '.';
    s += in.KeyHeld(key) ? 'H' : '.';
    s += in.KeyWentUp(key) ? 'U' : '.';
    return s;
}

// What to inject before a frame.
enum class Act { None, Down, Up, DownUp, DownUpDown };

// One trace is taken for each entry of beforeFrame and the vectors are compared whole, so expected
// must have the same length.
struct EdgeCase {
    const char* name;
    std::vector<Act> beforeFrame;       // one entry per stepped frame
    std::vector<std::string> expected;  // trace after each frame
};

// Only queues the events, all at one point, so that the cases differ in their edges and not in
// position.
void Inject(Input& in, Act a) {
    switch (a) {
        case Act::None:
            break;
        case Act::Down:
            in.PointerDown({10, 20});
            break;
        case Act::Up:
            in.PointerUp({10, 20});
            break;
        case Act::DownUp:
            in.PointerDown({10, 20});
            in.PointerUp({10, 20});
            break;
        case Act::DownUpDown:
            in.PointerDown({10, 20});
            in.PointerUp({10, 20});
            in.PointerDown({10, 20});
            break;
    }
}

class PointerEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(PointerEdges, EdgesLastExactlyTheFrameAfterInjection) {
    Engine engine;
    Input& in = Input::Get();
    const EdgeCase& c = GetParam();
    std::vector<std::string> trace;
    for (Act a : c.beforeFrame) {
        // Injection comes before the step, so each trace shows what that very frame made of the
        // new events and of those still waiting.
        Inject(in, a);
        engine.Step();
        trace.push_back(PointerTrace(in));
    }
    EXPECT_EQ(trace, c.expected);
}

// DownUpDown from rest takes three frames: press, release, press again. While the pointer is
// already held, its first Down changes nothing, so the release shows at once and the second press
// waits past the end of the trace. The lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerEdges,
    ::testing::Values(
        EdgeCase{"PressHoldRelease",
                 {Act::Down, Act::None, Act::None, Act::Up, Act::None},
                 {"DH.", ".H.", ".H.", "..U", "..."}},
        EdgeCase{"QuickClickSpreadOverTwoFrames", {Act::DownUp, Act::None, Act::None}, {"DH.", "..U", "..."}},
        EdgeCase{"SecondPressWaitsBehindRelease", {Act::DownUpDown, Act::None, Act::None}, {"DH.", "..U", "DH."}},
        EdgeCase{"ReleaseThenPressBetweenFrames", {Act::Down, Act::None, Act::DownUpDown}, {"DH.", ".H.", "..U"}},
        EdgeCase{"ReleaseWithoutPressIsNoEdge", {Act::Up, Act::None}, {"...", "..."}},
        EdgeCase{"PressWhileHeldIsNoNewEdge", {Act::Down, Act::Down, Act::Up}, {"DH.", ".H.", "..U"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Input, PositionIsTheLastInjectedAndKeptAfterRelease) {
    Engine engine;
    Input& in = Input::Get();
    // A move without a press sets the position but does not make the pointer held.
    in.PointerMove({5, 6});
    engine.Step();
    EXPECT_EQ(in.pointerPosition(), (Vec2{5, 6}));
    EXPECT_FALSE(in.pointerHeld());

    // The press and the move are applied in the same frame, and the position read afterwards is
    // the later one.
    in.PointerDown({100, 200});
    in.PointerMove({110, 210});
    engine.Step();
    EXPECT_EQ(in.pointerPosition(), (Vec2{110, 210}));
    in.PointerUp({120, 220});
    engine.Step();
    // A step with nothing queued, to show that the release position outlasts the frame of the
    // release.
    engine.Step();
    EXPECT_EQ(in.pointerPosition(), (Vec2{120, 220}));
}

TEST(Input, FromTopLeftFlipsAgainstTheScreenHeight) {
    Engine engine;
    engine.app().screenHeight = 1920;
    // y becomes 1920 - y, so the top edge maps to 1920 and the bottom edge to 0, while x stays as
    // it is.
    EXPECT_EQ(Input::Get().FromTopLeft({100, 0}), (Vec2{100, 1920}));
    EXPECT_EQ(Input::Get().FromTopLeft({100, 1920}), (Vec2{100, 0}));
}

TEST(Input, KeysHaveTheSameEdgesAndIgnoreCase) {
    Engine engine;
    Input& in = Input::Get();
    std::vector<std::string> trace;
    // Injected as "Escape" and read back in three spellings, since names are compared without
    // regard to case.
    in.KeyDown("Escape");
    engine.Step();
    trace.push_back(KeyTrace(in, "escape"));
    EXPECT_TRUE(in.anyKeyWentDown());
    engine.Step();
    trace.push_back(KeyTrace(in, "ESCAPE"));
    EXPECT_FALSE(in.anyKeyWentDown());
    in.KeyUp("Escape");
    engine.Step();
    trace.push_back(KeyTrace(in, "Escape"));
    // Press and release before one step are spread over two frames, as with the pointer.
    in.KeyDown("A");
    in.KeyUp("A");
    engine.Step();
    trace.push_back(KeyTrace(in, "A"));
    engine.Step();
    trace.push_back(KeyTrace(in, "A"));
    EXPECT_EQ(trace, (std::vector<std::string>{"DH.", ".H.", "..U", "DH.", "..U"}));
    EXPECT_FALSE(in.KeyHeld("Return"));
}

TEST(Input, TextIsThatFramesOnly) {
    Engine engine;
    Input& in = Input::Get();
    // Two pieces queued before one frame are joined in their order.
    in.Text("h");
    in.Text("é");
    engine.Step();
    EXPECT_EQ(in.textThisFrame(), "hé");
    engine.Step();
    EXPECT_EQ(in.textThisFrame(), "");
}

TEST(Input, ReleaseAllEndsEverythingHeldIncludingQueuedPresses) {
    Engine engine;
    Input& in = Input::Get();
    in.KeyDown("Left Shift");
    in.PointerDown({1, 1});
    engine.Step();
    in.KeyDown("B");  // pressed but not yet applied
    // The queued press of B is not discarded. It gets a release queued behind it, which is why two
    // steps are needed before nothing is held.
    in.ReleaseAll();
    engine.Step();  // B goes down; the releases of B wait behind it
    engine.Step();
    EXPECT_FALSE(in.pointerHeld());
    EXPECT_FALSE(in.KeyHeld("Left Shift"));
    EXPECT_FALSE(in.KeyHeld("B"));
    // Nothing may be left waiting that could press or release something in a later frame.
    EXPECT_EQ(in.pendingCount(), 0u);
}

// Further pointers follow the primary pointer's frame rules, each on its own.
TEST(Input, FurtherPointersHaveTheirOwnEdgesAndPositions) {
    Engine engine;
    Input& in = Input::Get();
    // The form without an id means pointer 0, the primary one.
    in.PointerDown({10, 10});
    in.PointerDown(1, {100, 100});
    in.PointerUp(1, {110, 100});                  // a quick tap of the second finger: held for a frame first
    // Valid ids run from 0 to kMaxPointers - 1, so this id and the -1 below are ignored, as the
    // list of held pointers shows.
    in.PointerDown(Input::kMaxPointers, {1, 1});  // no such pointer
    in.PointerDown(-1, {1, 1});
    engine.Step();
    EXPECT_TRUE(in.pointerWentDown());
    EXPECT_TRUE(in.PointerWentDown(1));
    EXPECT_EQ(in.heldPointers(), (std::vector<int>{0, 1}));
    EXPECT_EQ(in.PointerPosition(1), (Vec2{100, 100}));
    EXPECT_EQ(in.pointerPosition(), (Vec2{10, 10}));  // pointer 1 never moves pointer 0
    // Applies the waiting release of pointer 1, and only now does its position go from 100 to 110.
    engine.Step();
    EXPECT_TRUE(in.PointerWentUp(1));
    EXPECT_FALSE(in.PointerHeld(1));
    // The "any" signal covers pointer 1, while pointerWentUp speaks for pointer 0 alone.
    EXPECT_TRUE(in.anyPointerWentUp());
    EXPECT_FALSE(in.pointerWentUp());
    EXPECT_EQ(in.PointerPosition(1), (Vec2{110, 100}));  // kept after the release
    EXPECT_EQ(in.heldPointers(), (std::vector<int>{0}));
    in.PointerMove(1, {5, 5});  // a move of a pointer not held only moves it
    engine.Step();
    EXPECT_FALSE(in.PointerHeld(1));
    EXPECT_FALSE(in.PointerWentUp(1));
    EXPECT_EQ(in.pendingCount(), 0u);

    // A lost focus releases every pointer, the queued ones too.
    in.PointerDown(2, {7, 7});
    in.ReleaseAll();
    // The first step applies the press that was still queued, the second the release behind it.
    // The position of the press stays afterwards.
    engine.Step();
    engine.Step();
    EXPECT_FALSE(in.anyPointerHeld());
    EXPECT_EQ(in.PointerPosition(2), (Vec2{7, 7}));
}

TEST(Input, WheelNotchesAddUpForOneFrame) {
    Engine engine;
    Input& in = Input::Get();
    in.Wheel({0, 1});
    in.Wheel({0, 0.5f});
    // One NaN added to the sum would turn all of it into NaN; dropped, it leaves 1 + 0.5 = 1.5.
    in.Wheel({0, std::nanf("")});  // a broken device event is dropped
    engine.Step();
    EXPECT_EQ(in.wheelThisFrame(), (Vec2{0, 1.5f}));
    engine.Step();
    EXPECT_EQ(in.wheelThisFrame(), (Vec2{0, 0}));
}

TEST(Input, EventsInjectedDuringAFrameAreSeenInTheNext) {
    Engine engine;
    Input& in = Input::Get();
    // Starts as true so that the check below also fails if the hook never runs.
    bool downSeenAtInjection = true;
    engine.AddPhaseHook(FramePhase::Draw, [&] {
        // Injects in the first frame only, during its Draw phase, when that frame's input has
        // already been applied. The press therefore waits for the second step, and the state seen
        // by the first frame does not change midway.
        if (engine.clock().frameCount() == 1) {
            in.PointerDown({0, 0});
            downSeenAtInjection = in.pointerWentDown();
        }
    });
    engine.Step();
    EXPECT_FALSE(downSeenAtInjection);
    EXPECT_FALSE(in.pointerWentDown());
    engine.Step();
    EXPECT_TRUE(in.pointerWentDown());
}

}  // namespace
