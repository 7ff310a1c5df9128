/*
 * Hands out and retires the slot-and-generation ids that Ref resolves. An object takes a slot when
 * constructed and gives it back through Invalidate or its destructor, whichever comes first.
 */
#include "engine/core/Object.h"

namespace vel {

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty: a zero index means "none"
    return slots;
}

std::vector<uint32_t>& ObjectTable::FreeList() {
    static std::vector<uint32_t> free;
    return free;
}

InstanceId ObjectTable::Add(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectTable::Remove(InstanceId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return;
    Slot& slot = slots[id.index];
    // After Invalidate, the destructor arrives here again with the old generation. Without this
    // test it would clear a slot that may already hold another object.
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    ++slot.generation;
    // When the counter wraps, 0 is skipped, so no id is given out with generation 0.
    if (slot.generation == 0) slot.generation = 1;
    FreeList().push_back(id.index);
}

size_t ObjectTable::LiveCount() {
    size_t n = 0;
    for (const Slot& s : Slots()) n += s.object != nullptr;
    return n;
}

Object::Object() : id_(ObjectTable::Add(this)) {}
Object::~Object() { ObjectTable::Remove(id_); }

bool Object::IsAlive() const { return ObjectTable::Resolve(id_) == this; }

void Object::Invalidate() { ObjectTable::Remove(id_); }

}  // namespace vel
