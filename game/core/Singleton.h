#pragma once
// Singleton<T>: the base of every long-lived component the game reaches by
// class (GameManager, DataManager, MainThreadDispatcher, PoolManager, ...).
//
// - One registered instance per concrete class T, kept as a Ref: a destroyed
//   instance reads as none even before its destruction hook has run.
// - Instance(): the registered instance; when none is registered, the first
//   enabled T on an active node of the loaded scenes is found and registered.
//   Still none: logs "[SINGLETON] The class {T} could not be found in the
//   scene!" (full class name, "Game.GDPRScript" style) and returns null.
// - HasInstance(): true when one is registered; never searches, never logs.
// - IfPresent(): the registered instance or null; never searches, never logs.
//   The quiet way for code that may run before, after or without T (a
//   scene without the component, shutdown, a test); Instance() where a
//   missing T is a fault worth a log line.
// - Creation (OnCreate): the first instance registers itself and gets
//   OnAwake(); a second one logs "[SINGLETON] There is more than one instance
//   of class {T} in the scene!" and destroys its whole node, without OnAwake;
//   an instance already registered by a lookup does nothing.
// - Destruction (OnDestroy): clears the registration, whichever instance of T
//   goes, so the next lookup searches the scenes again.
// Subclasses that override OnCreate or OnDestroy call the base first; their
// own set-up belongs in OnAwake. Main thread only.
//
//   class DataManager : public Singleton<DataManager> { void OnAwake() override; };
//   DataManager* dm = DataManager::Instance();
//   if (auto* sound = SoundManager::IfPresent()) sound->PlaySound(clip, 1);

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

template <class T>
class Singleton : public vel::Component {
  public:
    // The registered instance, found on demand; null (logged) when there is none.
    static T* Instance() {
        if (!instance && vel::Engine::Exists()) instance = vel::Engine::Get().FindFirst<T>();
        if (!instance)
            vel::Log::Error("[SINGLETON] The class " + vel::TypeName<T>() + " could not be found in the scene!");
        return instance.Get();
    }
    // True when an instance is registered. Never searches.
    static bool HasInstance() { return static_cast<bool>(instance); }
    // The registered instance, or null. Never searches, never logs.
    static T* IfPresent() { return instance.Get(); }

    // Registration (see the header comment); subclasses call it first.
    void OnCreate() override {
        T* self = static_cast<T*>(this);
        if (!instance) {
            instance = self;
            OnAwake();
        } else if (instance.Get() != self) {
            vel::Log::Warning("[SINGLETON] There is more than one instance of class " + vel::TypeName<T>() +
                              " in the scene!");
            vel::Destroy(&node());
        }
    }
    // The subclass's own set-up, once, right after registration. Empty here.
    virtual void OnAwake() {}
    // Clears the registration; subclasses call it first.
    void OnDestroy() override { instance.Reset(); }

  private:
    inline static vel::Ref<T> instance;
};
