/*
 * Stores listeners in function-local registries, one per kind of key, and calls them back by key.
 * The int and string overloads share the Add, Remove and Run templates, where Actions<Key>() picks
 * the registry; the typed templates in the header reach theirs through TypedList. Removing the
 * last listener leaves an empty list in the map, so only Clear drops keys.
 */
#include "game/core/EventDispatcher.h"

#include <algorithm>

namespace {

template <class Key>
using Registry = std::unordered_map<Key, std::vector<EventAction>>;

template <class Key>
Registry<Key>& Actions() {
    static Registry<Key> registry = [] {
        Registry<Key> r;
        r.reserve(EventDispatcher::kKeyCapacity);
        return r;
    }();
    return registry;
}

template <class Key>
void Add(const Key& key, const EventAction& action) {
    auto& registry = Actions<Key>();
    auto it = registry.find(key);
    if (it == registry.end()) {
        it = registry.emplace(key, std::vector<EventAction>{}).first;
        it->second.reserve(EventDispatcher::kListCapacity);
    }
    it->second.push_back(action);
}

template <class Key>
void Remove(const Key& key, const EventAction& action) {
    auto& registry = Actions<Key>();
    auto it = registry.find(key);
    if (it == registry.end()) return;
    auto& list = it->second;
    if (auto found = std::find(list.begin(), list.end(), action); found != list.end()) list.erase(found);
}

template <class Key>
void Run(const Key& key) {
    auto& registry = Actions<Key>();
    auto it = registry.find(key);
    if (it == registry.end()) return;
    // The copy shares each callable through its shared_ptr, so an action that removes itself stays
    // alive while it runs, and a push_back that reallocates the real list cannot invalidate this
    // loop. An action removed by an earlier one in the same run is still called.
    const auto copy = it->second;
    for (const auto& action : copy)
        if (action) action();
}

}  // namespace

void EventDispatcher::AddListener(int key, const EventAction& action) { Add(key, action); }
void EventDispatcher::RemoveListener(int key, const EventAction& action) { Remove(key, action); }
void EventDispatcher::Dispatch(int key) { Run(key); }

void EventDispatcher::AddListener(const std::string& key, const EventAction& action) { Add(key, action); }
void EventDispatcher::RemoveListener(const std::string& key, const EventAction& action) { Remove(key, action); }
void EventDispatcher::Dispatch(const std::string& key) { Run(key); }

std::unordered_map<std::type_index, std::vector<EventDispatcher::Erased>>& EventDispatcher::Typed() {
    static std::unordered_map<std::type_index, std::vector<Erased>> registry = [] {
        std::unordered_map<std::type_index, std::vector<Erased>> r;
        r.reserve(kKeyCapacity);
        return r;
    }();
    return registry;
}

std::vector<EventDispatcher::Erased>* EventDispatcher::TypedList(std::type_index type, bool create) {
    auto& registry = Typed();
    auto it = registry.find(type);
    if (it == registry.end()) {
        if (!create) return nullptr;
        it = registry.emplace(type, std::vector<Erased>{}).first;
        it->second.reserve(kListCapacity);
    }
    // The pointer stays valid when other types are added, since unordered_map keeps its elements
    // in place on a rehash; Clear ends its validity.
    return &it->second;
}

void EventDispatcher::Clear() {
    Actions<int>().clear();
    Actions<std::string>().clear();
    Typed().clear();
}
