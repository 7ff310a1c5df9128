#pragma once
// CallbackThread: one worker thread that runs callbacks in posting order —
// how an SDK that does not use the main thread delivers its events.
//
// - Post(fn): any thread; fn runs on the worker.
// - Drain(): blocks until everything posted so far has run (tests use it to
//   wait for a worker-thread callback without sleeping).
// - The destructor runs what is left, then joins.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vel::sdk {

class CallbackThread {
  public:
    CallbackThread();
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void Post(std::function<void()> fn);
    void Drain();
    // True when called from the worker itself.
    bool IsWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

  private:
    void Loop();
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace vel::sdk
