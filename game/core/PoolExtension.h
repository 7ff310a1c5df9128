#pragma once
// PoolExtension: the pool's spawning and recycling as short calls.
//
//   Node* n = PoolExtension::Spawn(&prefab, true);
//   auto* fx = PoolExtension::Spawn<Sparkle>(&prefab, holder, true);  // placed under holder
//   PoolExtension::Recycle(fx);
// Each forwards to PoolManager (see there for the rules).

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/core/PoolManager.h"

class PoolExtension {
  public:
    static vel::Node* Spawn(const vel::Template* prefab, bool autoPool) {
        return PoolManager::Spawned(prefab, autoPool);
    }
    template <class T>
    static T* Spawn(const vel::Template* prefab, bool autoPool) {
        return PoolManager::Spawn<T>(prefab, autoPool);
    }
    // Spawn<T>, then the object is moved under `parent` (keeping its world placement).
    template <class T>
    static T* Spawn(const vel::Template* prefab, vel::Node* parent, bool autoPool) {
        T* t = PoolManager::Spawn<T>(prefab, autoPool);
        if (t) t->node().SetParent(parent);
        return t;
    }
    static void Recycle(vel::Node* target) { PoolManager::Recycle(target); }
    template <class T>
    static void Recycle(T* target) {
        PoolManager::Recycle(target);
    }
};
