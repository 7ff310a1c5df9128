/*
 * Collects actions and routines from other threads in two locked queues and empties them in
 * OnFrame, actions first. A delayed action travels through the routine queue, wrapped in a
 * coroutine that waits before calling it.
 */
#include "game/core/MainThreadDispatcher.h"

#include <exception>
#include <string>

#include "game/core/Logs.h"

MainThreadDispatcher::Queues& MainThreadDispatcher::Shared() {
    // Never destroyed: other threads may still enqueue while the program exits.
    static Queues* queues = new Queues();
    return *queues;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    Queues& q = Shared();
    // An action running inside OnFrame may enqueue another while this thread already holds the
    // lock; that works only because the mutex is recursive.
    std::lock_guard lock(q.actionLock);
    q.actionQueue.push(std::move(action));
}

void MainThreadDispatcher::Enqueue(vel::Routine routine) {
    Queues& q = Shared();
    std::lock_guard lock(q.enumeratorLock);
    q.enumeratorQueue.push(std::move(routine));
}

void MainThreadDispatcher::Enqueue(std::function<void()> action, float delay) {
    Enqueue(ActionWrapper(std::move(action), delay));
}

size_t MainThreadDispatcher::PendingActions() {
    Queues& q = Shared();
    std::lock_guard lock(q.actionLock);
    return q.actionQueue.size();
}

size_t MainThreadDispatcher::PendingRoutines() {
    Queues& q = Shared();
    std::lock_guard lock(q.enumeratorLock);
    return q.enumeratorQueue.size();
}

vel::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action, float delay) {
    co_await vel::WaitSeconds{delay};
    if (action) action();
}

void MainThreadDispatcher::OnFrame() {
    Queues& q = Shared();
    {
        std::unique_lock lock(q.actionLock);
        while (!q.actionQueue.empty()) {
            std::function<void()> action = std::move(q.actionQueue.front());
            // Removed before it runs, so an action that throws is not tried again next frame and a
            // nested Enqueue finds the queue in order.
            q.actionQueue.pop();
            if (!action) continue;
            try {
                action();
            } catch (const std::exception& e) {
                // Released before logging, so threads waiting to enqueue are not held up by the
                // log call.
                lock.unlock();
                Logs::LogError(std::string("MainThreadDispatcher - an action failed: ") + e.what());
                return;
            } catch (...) {
                lock.unlock();
                Logs::LogError("MainThreadDispatcher - an action failed");
                return;
            }
        }
    }
    // The action lock ended with the block above, which keeps the two locks from being held
    // together.
    std::unique_lock lock(q.enumeratorLock);
    while (!q.enumeratorQueue.empty()) {
        vel::Routine routine = std::move(q.enumeratorQueue.front());
        q.enumeratorQueue.pop();
        StartRoutine(std::move(routine));
    }
}
