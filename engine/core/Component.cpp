/*
 * Ties a component to its node and the engine: switching it on or off is passed to Engine, which
 * runs the hooks, and routines go to the engine's scheduler with the component as owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace vel {

Component::~Component() = default;

Transform& Component::transform() const { return node_->transform(); }

void Component::SetEnabled(bool enabled) {
    // No change means no hook, and a destroyed component can no longer be switched.
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    Node::StructureChanged();
    Engine::Get().ComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && node_ && node_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !node_->activeInHierarchy()) {
        // Matches what the owner's deactivation would do to a running one.
        Log::Warning("StartRoutine: " + node_->name() + " is inactive; the routine does not run");
        // The caller still gets a handle, but nothing is registered with the scheduler.
        return RoutineHandle(std::make_shared<RoutineState>(RoutineState{{}, {}, true, false}));
    }
    return Engine::Get().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { Engine::Get().routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Get().routines().StopAllOf(*this); }

}  // namespace vel
