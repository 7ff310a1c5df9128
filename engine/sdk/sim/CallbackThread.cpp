/*
 * Runs posted jobs one at a time on a single worker, in the order they were queued. The mutex
 * guards the deque and both flags; wake_ signals work or shutdown, and idle_ signals an empty
 * queue.
 */
#include "engine/sdk/sim/CallbackThread.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace vel::sdk {

// thread_ is declared last in the class, so the mutex and queue exist before Loop starts.
CallbackThread::CallbackThread() : thread_([this] { Loop(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CallbackThread::Post(std::function<void()> fn) {
    if (!fn) return;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(fn));
    }
    wake_.notify_one();
}

void CallbackThread::Drain() {
    if (IsWorkerThread()) return;  // a job waiting for itself would never end
    std::unique_lock lock(mutex_);
    // An empty deque is not enough: the last job has left it while still running, which busy_
    // shows.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void CallbackThread::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty() && stopping_) break;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked while the job runs, so it can call Post without deadlock.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error(std::string("[SdkThread] a callback failed: ") + e.what());
        } catch (...) {
            Log::Error("[SdkThread] a callback failed");
        }
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace vel::sdk
