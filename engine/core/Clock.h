#pragma once
// Clock: every kind of game time, fed from one source.
//
// - time / deltaTime: scaled by timeScale (0 stops it).
// - unscaledTime / unscaledDeltaTime: frame time regardless of timeScale.
// - realtimeSinceStartup: seconds since the engine started. With the fixed
//   source this is frames × step, so headless runs and tests are exact.
// - frameCount: frames stepped so far (the first Step is frame 1).
// - fixedDeltaTime: the physics-style fixed step, 0.02 s.
// A real source measures the wall time between frames, a frame's delta capped
// at maximumDeltaTime (a stall of the window does not make timers jump).
//
// WallClock: the local date and time (file names, expiry dates), injectable
// so tests pin it.

#include <chrono>
#include <ctime>
#include <memory>

namespace vel {

class TimeSource {
  public:
    virtual ~TimeSource() = default;
    // Seconds elapsed since the previous call (the first call: the first frame's step).
    virtual double NextDelta() = 0;
};

class FixedTimeSource : public TimeSource {
  public:
    explicit FixedTimeSource(double step = 1.0 / 60.0) : step_(step) {}
    double NextDelta() override { return step_; }

  private:
    double step_;
};

class RealTimeSource : public TimeSource {
  public:
    double NextDelta() override;

  private:
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};

class Clock {
  public:
    explicit Clock(std::unique_ptr<TimeSource> source = std::make_unique<FixedTimeSource>());

    float time() const { return static_cast<float>(time_); }
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    double realtimeSinceStartup() const { return realtime_; }
    long long frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static constexpr float fixedDeltaTime = 0.02f;
    double maximumDeltaTime = 1.0 / 3.0;

    // Advances one frame. Called by Engine::Step.
    void Advance();
    void SetSource(std::unique_ptr<TimeSource> source) { source_ = std::move(source); }

  private:
    std::unique_ptr<TimeSource> source_;
    double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDelta_ = 0, realtime_ = 0;
    long long frameCount_ = 0;
    float timeScale_ = 1;
};

class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual std::chrono::system_clock::time_point Now() const { return std::chrono::system_clock::now(); }
    // Broken-down local time of Now().
    std::tm LocalNow() const;
};

// A wall clock that stands still at a chosen moment until moved.
class FixedWallClock : public WallClock {
  public:
    explicit FixedWallClock(std::chrono::system_clock::time_point t) : now_(t) {}
    std::chrono::system_clock::time_point Now() const override { return now_; }
    void Set(std::chrono::system_clock::time_point t) { now_ = t; }
    void Advance(std::chrono::seconds s) { now_ += s; }

  private:
    std::chrono::system_clock::time_point now_;
};

}  // namespace vel
