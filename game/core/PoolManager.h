#pragma once
// PoolManager: pools of reusable scene objects, one pool per template.
//
// Instead of building and destroying objects, callers Spawned() one from a
// template's pool and Recycle() it when done; recycled objects wait,
// deactivated, under the pool manager's node until they are spawned again.
// Components that implement IPoolable hear both moments.
//
// - Pools are keyed by the template (templates live in vel::Templates for the
//   whole run); spawned objects are remembered in `prefabs` by instance id
//   until they are recycled or destroyed.
// - Every operation is class-wide and works on the current instance; without
//   one (the Singleton lookup logs it) it does nothing and returns none, false
//   or 0.
// - Spawned(prefab, autoPool): autoPool makes a pool of 4 for a new template;
//   without a pool a plain, untracked copy is built at the scene root.
//   A pool reuses its oldest waiting object (skipping any destroyed
//   meanwhile), else builds a new copy at the scene root; a reused object
//   stays under the manager's node until the caller places it.
// - Recycle(target): a pooled object goes back to its pool (OnRecycled once;
//   recycling it again does nothing). An object no pool tracks — a plain copy,
//   or one whose pool was torn down — is destroyed with a log line: recycling
//   means the caller is done with it, and leaving it active in the scene
//   would leak it. With no pool manager at all, Recycle does nothing (the
//   object stays as it is), like every other operation.
// - Counts and sequences ignore objects destroyed from outside.
// - GetAllSpawned / GetAllRecycled / GetAllPooling: lazy sequences over the
//   live pool (spawned in spawn order, waiting in queue order, or both,
//   spawned first). Changing the pool while walking one ends the walk with
//   an error line.
// Main thread only.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/core/IPoolable.h"
#include "game/core/Singleton.h"

class PoolManager : public Singleton<PoolManager> {
  public:
    // One template's objects: handed out (`spawns`) and waiting (`recycles`).
    class Pool {
      public:
        // Builds `capacity` waiting copies at once under `parent`.
        Pool(const vel::Template* prefab, vel::Node* parent, int capacity);

        const vel::Template* Prefab() const { return prefab; }
        int SpawnedCount();
        int RecycledCount();
        int ToltalCount() { return SpawnedCount() + RecycledCount(); }

        // Hands out a waiting object, or a new copy when none waits.
        vel::Node* Spawn();
        // Parks the object, deactivated, under the manager's node; queues it
        // and calls OnRecycled when it was one of this pool's spawned objects.
        void Recycle(vel::Node* target);
        // Destroys every object of the pool and empties it.
        void DestroyAll();
        bool IsWaiting(const vel::Node* target) const;
        // True while the object is one of this pool's handed-out objects.
        bool IsSpawned(const vel::Node* target) const;
        // Ids of every object of the pool, spawned and waiting.
        std::vector<vel::InstanceId> AllIds() const;

        const vel::Template* prefab = nullptr;
        vel::Ref<vel::Node> parent;
        std::vector<vel::Ref<vel::Node>> spawns;
        std::deque<vel::Ref<vel::Node>> recycles;
        // Grows on every change; a sequence that sees it move stops.
        uint64_t version = 0;

      private:
        vel::Node* MakeCopy(vel::Node* under) const;
        void Prune();
    };

    // A lazily walked sequence of a pool's objects (see the header comment).
    class Sequence {
      public:
        class iterator {
          public:
            using value_type = vel::Node*;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            vel::Node* operator*() const { return current_; }
            iterator& operator++();
            void operator++(int) { ++*this; }
            bool operator==(const iterator& o) const { return current_ == o.current_; }

          private:
            friend class Sequence;
            iterator(std::shared_ptr<Pool> pool, bool spawned, bool recycled);
            void Advance();
            std::shared_ptr<Pool> pool_;
            bool spawned_ = false, recycled_ = false;
            uint64_t version_ = 0;
            size_t phase_ = 0, index_ = 0;
            vel::Node* current_ = nullptr;
        };
        iterator begin() const { return pool_ ? iterator(pool_, spawned_, recycled_) : iterator(); }
        iterator end() const { return iterator(); }
        // Walks the sequence into a list.
        std::vector<vel::Node*> ToList() const;

      private:
        friend class PoolManager;
        Sequence(std::shared_ptr<Pool> pool, bool spawned, bool recycled)
            : pool_(std::move(pool)), spawned_(spawned), recycled_(recycled) {}
        std::shared_ptr<Pool> pool_;
        bool spawned_ = false, recycled_ = false;
    };

    std::map<const vel::Template*, std::shared_ptr<Pool>> pools;
    // Instance id of each spawned object → its template.
    std::map<uint64_t, const vel::Template*> prefabs;

    static void CreatePool(const vel::Template* prefab, int capacity);
    // Destroys the pool's objects and forgets the pool.
    static void DestroyPool(const vel::Template* prefab);
    // Forgets the pool's objects, destroys them and empties the pool; the pool stays.
    static void Destroy(const vel::Template* prefab);
    static bool IsPooled(const vel::Template* prefab);
    // Spawned from a pool and not yet recycled.
    static bool IsPooling(const vel::Node* target);
    static bool IsPooling(const vel::Component* target) { return target && IsPooling(&target->node()); }
    static const vel::Template* GetPrefab(const vel::Node* target);

    static int GetSpawnedCount(const vel::Template* prefab);
    static int GetRecycledCount(const vel::Template* prefab);
    static int GetTotalCount(const vel::Template* prefab);
    static Sequence GetAllSpawned(const vel::Template* prefab);
    static Sequence GetAllRecycled(const vel::Template* prefab);
    static Sequence GetAllPooling(const vel::Template* prefab);

    static vel::Node* Spawned(const vel::Template* prefab, bool autoPool);
    // Spawned, then the T on the result (null when it has none).
    template <class T>
    static T* Spawn(const vel::Template* prefab, bool autoPool) {
        vel::Node* n = Spawned(prefab, autoPool);
        return n ? n->GetComponent<T>() : nullptr;
    }
    static void Recycle(vel::Node* target);
    template <class T>
    static void Recycle(T* target) {
        if (target) Recycle(&target->node());
    }

  private:
    static std::shared_ptr<Pool> PoolOf(const vel::Template* prefab);
};
