#pragma once
// SdkEventQueue: what the simulated SDKs have to say later — a load answered
// after its latency, a fetch completed, an ad opened — kept until its time on
// the engine's real-time clock and then run on the main thread at a frame
// step (the Input phase, so game handlers see it in that frame).
//
// - Post(delay, fn): runs fn at the first Run whose time is at least now + delay;
//   delay 0 means the next frame step, never the current call.
// - Equal times run in posting order.
// - Main thread only; Run is called by the SDK host once per frame.

#include <cstdint>
#include <functional>
#include <vector>

namespace vel::sdk {

class SdkEventQueue {
  public:
    using Now = std::function<double()>;
    // now: the clock in seconds; default the engine's real time since start.
    explicit SdkEventQueue(Now now = {});

    void Post(double delaySeconds, std::function<void()> fn);
    // Runs everything due by now that was posted before this call.
    void Run();
    size_t pending() const { return items_.size(); }
    double now() const;
    void Clear() { items_.clear(); }

  private:
    struct Item {
        double due;
        uint64_t seq;
        std::function<void()> fn;
    };
    Now now_;
    std::vector<Item> items_;
    uint64_t nextSeq_ = 1;
};

}  // namespace vel::sdk
