/*
 * Runs coroutines on components and checks in which frame each step happens and what ends them
 * early. The routines append labels to a steps vector, engine.Step or engine.Run moves time on,
 * and the tests compare the labels with the expected order. StartRoutine runs a routine up to its
 * first wait before it returns, so the first label is there without a frame.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/Log.h"

using namespace vel;

namespace {

class Runner : public Component {
  public:
    std::vector<std::string> steps;

    // kind picks the clock: 0 scaled, 1 unscaled, 2 real time. Any other value goes straight to
    // the end without a wait.
    Routine Timed(const char* label, int kind, float seconds) {
        steps.push_back(std::string(label) + ":start");
        if (kind == 0) co_await WaitSeconds{seconds};
        if (kind == 1) co_await WaitUnscaledSeconds{seconds};
        if (kind == 2) co_await WaitRealSeconds{seconds};
        steps.push_back(std::string(label) + ":end");
    }
    Routine Frames(int n) {
        // The label is written before the wait, so Frames(3) needs a third resume after f2 just to
        // finish.
        for (int i = 0; i < n; ++i) {
            steps.push_back("f" + std::to_string(i));
            co_await NextFrame{};
        }
    }
    Routine Parent() {
        steps.push_back("parent:start");
        co_await StartRoutine(Frames(2));
        steps.push_back("parent:end");
    }
    Routine Until(const bool* flag) {
        // The flag is read through the pointer when the condition is tested, so it must live as
        // long as the routine waits.
        co_await WaitUntil{[flag] { return *flag; }};
        steps.push_back("until:end");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};

bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(Routines, FirstStepRunsAtOnceAndNextFrameResumesOncePerFrame) {
    Engine engine;
    auto* r = Node::Create("n")->AddComponent<Runner>();
    auto h = r->StartRoutine(r->Frames(3));
    EXPECT_EQ(r->steps, (std::vector<std::string>{"f0"}));
    engine.Step();
    EXPECT_EQ(r->steps.size(), 2u);
    engine.Run(5);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"f0", "f1", "f2"}));
    EXPECT_FALSE(h.IsRunning());
}

// Starts routines from inside a frame and notes the frame of every step.
class FrameStarter : public Component {
  public:
    std::vector<std::string> steps;
    int kind = 0;  // 0: NextFrame, 1: WaitSeconds{0}, 2: WaitUntil(always)
    bool started = false;

    void Note(const std::string& what) { steps.push_back(what + "@" + std::to_string(Time::frameCount())); }
    // The label is taken by value so that the coroutine keeps its own copy across the wait; a
    // reference to the caller's temporary would dangle after the first suspension.
    Routine Waiter(std::string label) {
        Note(label + ":start");
        if (kind == 0) co_await NextFrame{};
        if (kind == 1) co_await WaitSeconds{0};
        if (kind == 2) co_await WaitUntil{[] { return true; }};
        Note(label + ":resumed");
    }
    Routine Outer() {
        co_await NextFrame{};
        Note("outer");
        StartRoutine(Waiter("inner"));  // started in the routine phase of a frame
    }
    void OnFrame() override {
        if (started) return;
        started = true;
        // Started from the frame callback, while Outer starts its waiter in the routine phase, so
        // both places are covered.
        StartRoutine(Waiter("fromFrame"));
    }
};

class RoutinesStartedInAFrame : public ::testing::TestWithParam<int> {};

TEST_P(RoutinesStartedInAFrame, WaitForTheNextFrameWhateverTheWait) {
    Engine engine;
    engine.Step();  // frame 1
    auto* s = Node::Create("n")->AddComponent<FrameStarter>();
    s->kind = GetParam();
    s->StartRoutine(s->Outer());  // outside a frame: its first wait ends in frame 2
    engine.Run(3);                // frames 2, 3, 4
    // Both waiters start in frame 2 and resume in frame 3, even when the wait is zero seconds or
    // its condition already holds. The order also fixes that OnFrame runs before the routine
    // phase.
    EXPECT_EQ(s->steps, (std::vector<std::string>{"fromFrame:start@2", "outer@2", "inner:start@2",
                                                  "fromFrame:resumed@3", "inner:resumed@3"}));
}

std::string WaitName(const ::testing::TestParamInfo<int>& info) {
    const char* names[] = {"NextFrame", "ZeroSeconds", "ConditionAlreadyTrue"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Routines, RoutinesStartedInAFrame, ::testing::Values(0, 1, 2), WaitName);

TEST(Routines, AtTimeScaleZeroScaledWaitsStallAndUnscaledOnesRun) {
    Engine engine;
    auto* r = Node::Create("n")->AddComponent<Runner>();
    engine.clock().SetTimeScale(0);
    r->StartRoutine(r->Timed("scaled", 0, 0.5f));
    r->StartRoutine(r->Timed("unscaled", 1, 0.5f));
    r->StartRoutine(r->Timed("real", 2, 0.5f));
    // 29 frames are about 0.483 s, just short of the wait. Frame 30 is skipped over because
    // rounding in the summed time could put it on either side of 0.5 s.
    engine.Run(29);
    EXPECT_FALSE(Has(r->steps, "unscaled:end"));
    engine.Run(2);  // 31 frames of 1/60 s > 0.5 s
    EXPECT_TRUE(Has(r->steps, "unscaled:end"));
    EXPECT_TRUE(Has(r->steps, "real:end"));
    EXPECT_FALSE(Has(r->steps, "scaled:end"));
    engine.clock().SetTimeScale(1);
    // Frames at scale zero added nothing to the scaled wait, so it needs its whole 0.5 s from
    // here.
    engine.Run(31);
    EXPECT_TRUE(Has(r->steps, "scaled:end"));
}

TEST(Routines, AwaitingAnotherRoutineResumesAfterItEnds) {
    Engine engine;
    auto* r = Node::Create("n")->AddComponent<Runner>();
    r->StartRoutine(r->Parent());
    // Frames(2) ends in the second frame; the two spare frames leave open exactly when the parent
    // resumes.
    engine.Run(4);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent:start", "f0", "f1", "parent:end"}));
}

TEST(Routines, StopDeactivationAndDestructionEndThem) {
    Engine engine;
    bool flag = false;
    Node* n = Node::Create("n");
    auto* r = n->AddComponent<Runner>();

    auto stopped = r->StartRoutine(r->Until(&flag));
    r->StopRoutine(stopped);
    EXPECT_FALSE(stopped.IsRunning());

    auto byDeactivation = r->StartRoutine(r->Until(&flag));
    n->SetActive(false);
    n->SetActive(true);
    // Raised only after the stop and the reactivation, so a routine that was merely paused would
    // now resume and be seen.
    flag = true;
    engine.Run(2);
    EXPECT_FALSE(Has(r->steps, "until:end")) << "neither routine may resume";
    EXPECT_FALSE(byDeactivation.IsRunning());

    flag = false;
    auto byDestroy = r->StartRoutine(r->Until(&flag));
    n->Destroy();
    flag = true;
    engine.Run(2);
    EXPECT_FALSE(byDestroy.IsRunning());
    // Counts in the whole engine, so a routine left behind by any of the three ways would show.
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST(Routines, DisabledComponentKeepsItsRoutines) {
    Engine engine;
    bool flag = false;
    auto* r = Node::Create("n")->AddComponent<Runner>();
    r->StartRoutine(r->Until(&flag));
    // Unlike deactivating the node, disabling the component does not end its routines.
    r->SetEnabled(false);
    flag = true;
    engine.Step();
    EXPECT_TRUE(Has(r->steps, "until:end"));
}

TEST(Routines, ExceptionEndsOnlyThatRoutine) {
    Engine engine;
    ScopedLogCapture log;
    auto* r = Node::Create("n")->AddComponent<Runner>();
    auto bad = r->StartRoutine(r->Throws());
    auto good = r->StartRoutine(r->Frames(3));
    // Throws fails after its first wait, so the exception comes up while the engine resumes it and
    // not inside StartRoutine. Frames(3) has written f2 by now and still waits.
    engine.Run(2);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    EXPECT_TRUE(log.Contains("Routine stopped by an exception: boom"));
}

}  // namespace
