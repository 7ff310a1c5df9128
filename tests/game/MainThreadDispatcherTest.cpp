/*
 * Runs work queued from background threads or the test's own thread and checks when, where and in
 * what order it comes out. Enqueue is static and the queues belong to the class, so they outlive
 * any one engine, and a test has to empty them before the next one starts. A MainThreadDispatcher
 * component drains them as the engine steps: plain actions first, in order, then routines. A
 * delayed action travels as a routine that waits in game time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "GameTestSupport.h"
#include "game/core/MainThreadDispatcher.h"

using namespace vel;

namespace {

// An engine with a dispatcher; the class-wide queues start and end empty.
class DispatcherQueues : public ::testing::Test {
  protected:
    DispatcherQueues() {
        dispatcher = Node::Create("MainThreadDispatcher")->AddComponent<MainThreadDispatcher>();
        engine.Step();  // drain anything an earlier test left behind
    }
    // Runs before the engine member is destroyed, so leftovers still have frames to run in. The
    // test body's locals are already gone by now, so an action that captures them must be drained
    // inside the test itself.
    ~DispatcherQueues() override { engine.Run(2); }
    Engine engine;
    MainThreadDispatcher* dispatcher = nullptr;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(DispatcherQueues, ActionsFromBackgroundThreadsRunOnTheMainThreadNextFrameInOrder) {
    std::vector<int> ran;
    std::atomic<int> offMain{0};
    std::thread worker([&] {
        for (int i = 0; i < 200; ++i)
            MainThreadDispatcher::Enqueue([&, i] {
                if (std::this_thread::get_id() != mainThread) ++offMain;
                ran.push_back(i);
            });
    });
    // With the producer finished, all 200 actions are queued before the single step, so that one
    // frame has to run them all.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the next frame";
    engine.Step();
    ASSERT_EQ(ran.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(ran[static_cast<size_t>(i)], i);
    EXPECT_EQ(offMain.load(), 0);
}

TEST_F(DispatcherQueues, ProducersRacingTheFrameLoseNothing) {
    constexpr int kThreads = 4, kEach = 500;
    std::atomic<int> done{0};
    int ran = 0;  // touched only on the main thread
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) MainThreadDispatcher::Enqueue([&] { ++ran; });
            // Counted after the thread's last Enqueue, so once done reaches 4 every action is at
            // least queued.
            ++done;
        });
    while (done.load() < kThreads) engine.Step();
    for (auto& w : workers) w.join();
    // The last step of the loop may have drained the queue before the final actions arrived; this
    // one collects them, giving 4 × 500 = 2000.
    engine.Step();
    EXPECT_EQ(ran, kThreads * kEach);
    EXPECT_EQ(MainThreadDispatcher::PendingActions(), 0u);
}

TEST_F(DispatcherQueues, ActionEnqueuedByAnActionRunsInTheSameFrameAndNullIsSkipped) {
    std::vector<std::string> ran;
    // Calling an empty std::function throws, and a throwing action ends the frame's work, so
    // "outer" could not run below if this entry were called.
    MainThreadDispatcher::Enqueue(std::function<void()>());
    MainThreadDispatcher::Enqueue([&] {
        ran.push_back("outer");
        // Enqueues while the queue is being drained, which means the dispatcher cannot hold a
        // plain lock on the queue while it runs an action.
        MainThreadDispatcher::Enqueue([&] { ran.push_back("inner"); });
    });
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(DispatcherQueues, FailingActionStopsTheFrameAndTheRestWaitsForTheNext) {
    ScopedLogCapture log;
    std::vector<std::string> ran;
    bool routineStarted = false;
    // Kept in a named local because a coroutine lambda reads its captures through the closure,
    // which must live until the routine has run.
    auto routine = [&]() -> Routine {
        routineStarted = true;
        co_return;
    };
    MainThreadDispatcher::Enqueue([&] { ran.push_back("a"); });
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("boom"); });
    MainThreadDispatcher::Enqueue([&] { ran.push_back("c"); });
    MainThreadDispatcher::Enqueue(routine());
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(routineStarted) << "the routine queue waits when an action failed";
    EXPECT_TRUE(log.Contains("MainThreadDispatcher - an action failed: boom"));
    // "a" has run and the throwing action is used up, which leaves "c". The waiting routine is not
    // part of this count.
    EXPECT_EQ(MainThreadDispatcher::PendingActions(), 1u);
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(routineStarted);
}

TEST_F(DispatcherQueues, RoutinesStartNextFrameOnTheDispatcher) {
    std::vector<long long> steps;
    auto routine = [&]() -> Routine {
        steps.push_back(Time::frameCount());
        co_await NextFrame{};
        steps.push_back(Time::frameCount());
    };
    // The coroutine object is made on the worker thread, but its body runs only once the
    // dispatcher starts it.
    std::thread([&] { MainThreadDispatcher::Enqueue(routine()); }).join();
    const long long next = Time::frameCount() + 1;
    engine.Run(2);
    EXPECT_EQ(steps, (std::vector<long long>{next, next + 1}));
}

TEST_F(DispatcherQueues, DelayedActionRunsAfterTheDelayInGameTime) {
    long long ranOn = -1;
    std::thread([&] { MainThreadDispatcher::Enqueue([&] { ranOn = Time::frameCount(); }, 0.5f); }).join();
    const long long started = Time::frameCount() + 1;  // the delay routine starts next frame
    engine.Run(40);
    // 0.5 s at 1/60 s a frame: 30 frames after the start (31 when the float
    // clock lands a hair short of the mark).
    EXPECT_GE(ranOn, started + 30);
    EXPECT_LE(ranOn, started + 31);
}

TEST_F(DispatcherQueues, DelayStallsWhileTimeIsStopped) {
    bool ran = false;
    MainThreadDispatcher::Enqueue([&] { ran = true; }, 0.1f);
    Time::SetTimeScale(0);
    // The 0.1 s delay is about 6 frames at 1/60 s, so 30 frames would be plenty if the wait
    // counted real frames and not scaled time.
    engine.Run(30);
    EXPECT_FALSE(ran);
    Time::SetTimeScale(1);
    engine.Run(10);
    EXPECT_TRUE(ran);
}

// Enqueue accepts work with no dispatcher in the scene, and it stays queued across frames until a
// component exists to drain it.
TEST(DispatcherWithoutComponent, QueuesOnlyGrow) {
    Engine engine;
    const size_t before = MainThreadDispatcher::PendingActions();
    MainThreadDispatcher::Enqueue([] {});
    engine.Run(3);
    EXPECT_EQ(MainThreadDispatcher::PendingActions(), before + 1);
    // Leave nothing behind for the next test.
    Node::Create("d")->AddComponent<MainThreadDispatcher>();
    engine.Step();
    EXPECT_EQ(MainThreadDispatcher::PendingActions(), 0u);
}

}  // namespace
