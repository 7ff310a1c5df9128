#pragma once
// Component: behaviour attached to a Node, driven by the runtime's hooks.
//
// Hook order for one component (all optional, all on the main thread):
//   OnCreate      once, when its node is first active in the hierarchy after the
//                 template or scene that made it has set every field (a
//                 component under an inactive parent waits until it activates)
//   OnEnable      each time it becomes enabled and active in the hierarchy
//   OnFirstFrame  once, at the start of the first frame it is enabled, before
//                 its first OnFrame
//   OnFrame       every frame while enabled and active
//   OnLateFrame   every frame, after routines and tweens
//   OnDisable     each time it stops being enabled and active (also before destroy)
//   OnDestroy     once, when destroyed (only if OnCreate ran)
//   OnAppPause(bool), OnAppFocus(bool), OnAppQuit()  application events, sent
//                 to every enabled, active component.
// A component added at run time outside a build gets OnCreate and OnEnable at
// once; one created during a frame gets OnFirstFrame at the next frame.
//
// Routines (see Routine.h) are owned by a component and stop when it is
// destroyed or its node leaves the active hierarchy.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace vel {

class Node;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    Node& node() const { return *node_; }
    Transform& transform() const;

    // enabled: the component's own switch. Default true.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its node active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Routines: the first step runs at once, inside this call.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Lifecycle hooks. The names are the runtime's own and stay clear of the
    // game's operation names (OnAwake, OnStart, Show, Init, ...).
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

protected:
    Component() = default;

private:
    friend class Node;
    friend class Engine;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;        // OnCreate has run
    bool enabledHooked_ = false;  // OnEnable ran without a matching OnDisable
    bool firstFrameDone_ = false;
    bool destroyed_ = false;
};

}  // namespace vel
