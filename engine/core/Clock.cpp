/*
 * Measures frame steps and adds them up into the clock's real, unscaled and scaled times.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace vel {

double RealTimeSource::NextDelta() {
    const auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        // There is no earlier reading to subtract yet, so a nominal frame is returned.
        return 1.0 / 60.0;
    }
    const double d = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return d;
}

Clock::Clock(std::unique_ptr<TimeSource> source) : source_(std::move(source)) {}

void Clock::Advance() {
    // Real time is added before the cap: after a 2 s stall it grows by 2, unscaled time by 1/3
    // and, at scale 0.5, scaled time by 1/6.
    const double real = std::max(0.0, source_->NextDelta());
    realtime_ += real;
    unscaledDelta_ = std::min(real, maximumDeltaTime);
    unscaledTime_ += unscaledDelta_;
    deltaTime_ = unscaledDelta_ * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

std::tm WallClock::LocalNow() const {
    const std::time_t t = std::chrono::system_clock::to_time_t(Now());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

}  // namespace vel
