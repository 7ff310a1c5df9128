#pragma once
// Routines: C++20 coroutines that run a little each frame, owned by a component.
//
//   vel::Routine Blink(float seconds) {          // a member of a Component
//       co_await vel::WaitSeconds{seconds};      // scaled time
//       co_await vel::NextFrame{};
//       co_await vel::WaitUntil{[&] { return ready; }};
//       co_await StartRoutine(Other());          // wait for another routine
//   }
//   StartRoutine(Blink(0.5f));                   // first step runs right here
//
// Contract:
// - A started routine runs until its first co_await inside StartRoutine.
// - Every wait resumes on a later frame than the one it was made in, in the
//   routine phase of the frame (after OnFrame, before tweens).
// - WaitSeconds uses scaled time (stalls while timeScale is 0);
//   WaitUnscaledSeconds and WaitRealSeconds keep running.
// - A routine stops for good when stopped, when its owner is destroyed, or when
//   its owner's node leaves the active hierarchy. A stopped routine never
//   resumes; its frame is freed by the scheduler.
// - An exception escaping a routine is logged as an error and ends that routine only.

#include <coroutine>
#include <functional>
#include <utility>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace vel {

class Component;
struct RoutineState;

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the routine waits for while suspended.
    struct Wait {
        enum class Kind { NextFrame, Scaled, Unscaled, Real, Condition, Routine } kind = Kind::NextFrame;
        double until = 0;                     // clock value for the timed kinds
        std::function<bool()> condition;      // Condition
        std::shared_ptr<RoutineState> other;  // Routine
        long long madeOnFrame = 0;
    };

    struct promise_type {
        Wait wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    // Hands the coroutine to the scheduler (used by Component::StartRoutine).
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Shared by the scheduler and every handle to one running routine.
struct RoutineState {
    Routine::Handle coroutine;
    Ref<Component> owner;
    bool done = false;     // finished or stopped
    bool running = false;  // inside resume() right now
};

// What StartRoutine returns: can be stopped, asked whether it runs, and awaited.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && !state_->done; }
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

    // co_await a handle: resumes once that routine has finished.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<RoutineState> state_;
};

namespace detail {
long long CurrentFrame();
double ClockValue(Routine::Wait::Kind kind);
template <Routine::Wait::Kind K>
struct TimedWait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& w = h.promise().wait;
        w = {};
        w.kind = K;
        w.until = ClockValue(K) + seconds;
        w.madeOnFrame = CurrentFrame();
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
using WaitSeconds = detail::TimedWait<Routine::Wait::Kind::Scaled>;
using WaitUnscaledSeconds = detail::TimedWait<Routine::Wait::Kind::Unscaled>;
using WaitRealSeconds = detail::TimedWait<Routine::Wait::Kind::Real>;
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Runs every routine of the engine; owned by Engine.
class RoutineScheduler {
  public:
    ~RoutineScheduler();
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component& owner);
    // Resumes every routine whose wait is over, then frees finished ones.
    void Tick();
    size_t RunningCount() const;

  private:
    void Resume(RoutineState& state);
    bool IsReady(const RoutineState& state) const;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace vel
