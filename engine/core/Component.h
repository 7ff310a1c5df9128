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

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace vel {

class Node;
class Transform;

// Which per-frame hooks a class overrides: the engine runs each frame pass
// only over the components that have that hook, instead of over all of them.
enum FrameHookBits : uint8_t { kFirstFrameHook = 1, kFrameHook = 2, kLateFrameHook = 4 };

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

    // The frame hooks class T overrides (an override anywhere between T and
    // Component counts). A hook that cannot be looked at from here (declared
    // non-public, or overloaded) counts as overridden.
    template <class T>
    static constexpr uint8_t FrameHooksOf();

  protected:
    Component() = default;

  private:
    friend class Node;
    friend class Engine;
    Node* node_ = nullptr;
    uint8_t frameHooks_ = kFirstFrameHook | kFrameHook | kLateFrameHook;
    bool enabled_ = true;
    bool created_ = false;        // OnCreate has run
    bool enabledHooked_ = false;  // OnEnable ran without a matching OnDisable
    bool firstFrameDone_ = false;
    bool destroyed_ = false;
};

template <class T>
constexpr uint8_t Component::FrameHooksOf() {
    uint8_t bits = 0;
    if constexpr (requires { &T::OnFirstFrame; }) {
        if constexpr (!std::is_same_v<decltype(&T::OnFirstFrame), void (Component::*)()>) bits |= kFirstFrameHook;
    } else {
        bits |= kFirstFrameHook;
    }
    if constexpr (requires { &T::OnFrame; }) {
        if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) bits |= kFrameHook;
    } else {
        bits |= kFrameHook;
    }
    if constexpr (requires { &T::OnLateFrame; }) {
        if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) bits |= kLateFrameHook;
    } else {
        bits |= kLateFrameHook;
    }
    return bits;
}

// dynamic_cast<T*>(c) for the per-frame walks, answered from a table per
// target class: whether a component's concrete class is a T, and where the
// T is inside it, are the same for every object of that class, so only the
// first object of each class pays for the cast (a failed dynamic_cast
// compares class names). Exact for any class graph; nullptr in, nullptr out.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        const std::type_info* type = &typeid(*c);
        auto found = offsets.find(type);
        if (found == offsets.end()) {
            T* t = dynamic_cast<T*>(c);
            const std::ptrdiff_t at = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNot;
            found = offsets.emplace(type, at).first;
        }
        return found->second == kNot ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + found->second);
    }
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace vel
