#pragma once
// Object: the base of everything a `Ref` can point at (nodes and components),
// and `Ref<T>`, the handle game code keeps across frames.
//
// - Every object gets an `InstanceId` at construction: a slot index and a
//   generation. Index 0 is never used, so a zero id means "none".
// - `Ref<T>` stores that id. It reads empty (`Get()` == nullptr, `operator bool`
//   false) from the moment the object is destroyed, wherever the Ref is kept;
//   a later object that reuses the slot has another generation, so a stale Ref
//   never wakes up pointing at a stranger.
// - Resolving a Ref is one table lookup: cheap enough for every frame.
// - Main-thread only: objects are created, destroyed and resolved on the
//   thread that runs the engine.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace vel {

struct InstanceId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const InstanceId&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
    // A single number for logs and dumps.
    constexpr uint64_t Value() const { return (uint64_t(generation) << 32) | index; }
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    InstanceId GetInstanceId() const { return id_; }
    // False once destroyed (the memory may still be there until the end of the frame).
    bool IsAlive() const;

  protected:
    // Makes every Ref to this object read empty. Called by the runtime on Destroy.
    void Invalidate();
    friend class ObjectTable;
    friend class Engine;

  private:
    InstanceId id_;
};

// The table behind Ref. Internal; exposed for Ref's inline lookup.
class ObjectTable {
  public:
    static Object* Resolve(InstanceId id) {
        auto& s = Slots();
        if (id.index == 0 || id.index >= s.size()) return nullptr;
        const Slot& slot = s[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static size_t LiveCount();

  private:
    friend class Object;
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
    static InstanceId Add(Object* object);
    static void Remove(InstanceId id);
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->GetInstanceId() : InstanceId{}) {}
    Ref(T& object) : id_(object.GetInstanceId()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(ObjectTable::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    InstanceId Id() const { return id_; }
    void Reset() { id_ = {}; }

  private:
    InstanceId id_;
};

}  // namespace vel
