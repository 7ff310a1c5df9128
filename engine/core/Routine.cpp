/*
 * Steps coroutines from frame to frame. Each co_await that suspends writes what it waits for into
 * the promise; Tick reads that through IsReady and resumes the routines whose wait is over.
 * Stopping just marks the shared RoutineState done, and the sweep at the end of Tick destroys the
 * frames. Handles share that state, so they can still be asked about a routine whose frame is
 * gone.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace vel {

// Returning normally lets the coroutine go on to its final suspend point, so Resume then sees
// done() and marks the routine finished.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

// Release empties handle_, so a routine handed to the scheduler destroys nothing here.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace detail {
long long CurrentFrame() { return Engine::Get().clock().frameCount(); }
double ClockValue(Routine::Wait::Kind kind) {
    const Clock& c = Engine::Get().clock();
    switch (kind) {
        case Routine::Wait::Kind::Scaled:
            return c.time();
        case Routine::Wait::Kind::Unscaled:
            return c.unscaledTime();
        case Routine::Wait::Kind::Real:
            return c.realtimeSinceStartup();
        default:
            return 0;
    }
}
}  // namespace detail

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    // Resetting drops what the previous wait left behind, such as a condition's captures, and puts
    // kind back to NextFrame.
    w = {};
    w.madeOnFrame = detail::CurrentFrame();
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w = {};
    w.kind = Routine::Wait::Kind::Condition;
    w.condition = condition;
    w.madeOnFrame = detail::CurrentFrame();
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w = {};
    w.kind = Routine::Wait::Kind::Condition;
    // Stored inverted, so IsReady needs one Condition case for both WaitUntil and WaitWhile.
    w.condition = [c = condition] { return !c(); };
    w.madeOnFrame = detail::CurrentFrame();
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w = {};
    w.kind = Routine::Wait::Kind::Routine;
    // Sharing the state keeps its done flag readable after the scheduler has dropped the awaited
    // routine.
    w.other = state_;
    w.madeOnFrame = detail::CurrentFrame();
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& r : routines_) {
        if (r->coroutine) r->coroutine.destroy();
        // Handles may outlive the scheduler; with done set they report that nothing runs.
        r->coroutine = {};
        r->done = true;
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->coroutine = routine.Release();
    state->owner = Ref<Component>(owner);
    // A default-constructed Routine has no coroutine: the caller gets a finished handle and
    // nothing is queued.
    if (!state->coroutine) {
        state->done = true;
        return RoutineHandle(state);
    }
    // Listed before its first step, so a StopAllOf made during that step finds it too.
    routines_.push_back(state);
    Resume(*state);  // the first step runs at once
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    // The frame is not destroyed here, since a routine may stop itself while it is executing.
    if (handle.state()) handle.state()->done = true;
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (auto& r : routines_) {
        if (r->owner.Id() == owner.GetInstanceId()) r->done = true;
    }
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    state.coroutine.resume();
    state.running = false;
    // final_suspend always suspends, so the finished frame still exists and done() may be asked.
    if (state.coroutine.done()) state.done = true;
}

bool RoutineScheduler::IsReady(const RoutineState& state) const {
    const auto& w = state.coroutine.promise().wait;
    const Clock& c = Engine::Get().clock();
    // Even WaitSeconds{0} waits for a later frame: made on frame 10, it can pass on 11 at the
    // earliest.
    if (c.frameCount() <= w.madeOnFrame) return false;
    switch (w.kind) {
        case Routine::Wait::Kind::NextFrame:
            return true;
        case Routine::Wait::Kind::Scaled:
            // WaitSeconds{0.5} made at time 2.0 has until 2.5 and resumes on the first tick at or
            // past that.
            return c.time() >= w.until;
        case Routine::Wait::Kind::Unscaled:
            return c.unscaledTime() >= w.until;
        case Routine::Wait::Kind::Real:
            return c.realtimeSinceStartup() >= w.until;
        case Routine::Wait::Kind::Condition:
            return !w.condition || w.condition();
        case Routine::Wait::Kind::Routine:
            return !w.other || w.other->done;
    }
    return true;
}

void RoutineScheduler::Tick() {
    // Iterate a snapshot: routines started during this tick wait for the next one.
    const auto snapshot = routines_;
    // The snapshot holds its own shared pointers, so Start may grow routines_ while this loop
    // runs.
    for (const auto& r : snapshot) {
        if (r->done) continue;
        Component* owner = r->owner.Get();
        if (!owner || !owner->IsActiveAndEnabled()) {
            // Owner gone or inactive: a disabled component keeps its routines
            // running, an inactive node does not.
            if (!owner || !owner->node().activeInHierarchy()) {
                r->done = true;
                continue;
            }
        }
        if (IsReady(*r)) Resume(*r);
    }
    // Free the frames of finished and stopped routines that are not running.
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) {
        // Destroying a coroutine that is not suspended is undefined behaviour, so a running one
        // stays listed for a later sweep.
        if (!r->done || r->running) return false;
        if (r->coroutine) r->coroutine.destroy();
        r->coroutine = {};
        return true;
    });
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->done; }));
}

}  // namespace vel
