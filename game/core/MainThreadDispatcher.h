#pragma once
// MainThreadDispatcher: hands work from any thread to the engine's main thread.
//
// - Enqueue(action): the action runs on the main thread in the dispatcher's
//   next frame, in the order enqueued. A null action is skipped.
// - Enqueue(routine): the routine is started on the dispatcher's component in
//   its next frame (its first step runs then, later steps on later frames).
// - Enqueue(action, delay): the action runs `delay` seconds of scaled game
//   time after the next frame has started its delay routine.
// All three may be called from any thread. The two queues are class-wide
// (shared by every caller, alive for the whole run) and each is guarded by
// its own recursive lock; the dispatcher never holds both at once.
//
// Each frame (OnFrame) the action queue is drained under its lock, so an
// action enqueued from a running action runs in the same frame, while other
// threads wait for the end of the loop. An action that throws stops the
// frame's processing: the lock is released, the failure is logged, the
// remaining actions stay queued for the next frame, and the routine queue
// waits too. Then the routine queue is drained the same way.
// Without an active dispatcher the queues only grow.

#include <functional>
#include <mutex>
#include <queue>

#include "engine/core/Routine.h"
#include "game/core/Singleton.h"

class MainThreadDispatcher : public Singleton<MainThreadDispatcher> {
  public:
    static void Enqueue(std::function<void()> action);
    static void Enqueue(vel::Routine routine);
    static void Enqueue(std::function<void()> action, float delay);

    // Number of actions / routines waiting (any thread; for tests and tools).
    static size_t PendingActions();
    static size_t PendingRoutines();

    void OnFrame() override;

  private:
    struct Queues {
        std::recursive_mutex actionLock;
        std::queue<std::function<void()>> actionQueue;
        std::recursive_mutex enumeratorLock;
        std::queue<vel::Routine> enumeratorQueue;
    };
    static Queues& Shared();
    // Waits `delay` seconds (scaled), then runs the action when it is set.
    static vel::Routine ActionWrapper(std::function<void()> action, float delay);
};
