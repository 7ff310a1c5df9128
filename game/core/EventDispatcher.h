#pragma once
// EventDispatcher: a keyed event service of the core (static, main thread
// only). Three registries, made when first used: actions by integer key,
// actions by text key, and listeners of event records by record type.
//
// - AddListener appends to the key's list (made on first use), so an action
//   added twice runs twice; RemoveListener takes out its first occurrence;
//   Dispatch runs the key's actions in the order they were added, skipping
//   empty ones; a key with no list does nothing.
// - Actions are compared by identity: keep the EventAction (or
//   EventListener<T>) you added to remove it later. A lambda passed straight
//   to AddListener makes a new action that cannot be removed.
// - Dispatch runs over a copy of the list, so a listener that adds or removes
//   listeners of the same key does not disturb the running dispatch (the
//   change counts from the next one).
//
//   EventAction onReady([] { Logs::Log("ready"); });
//   EventDispatcher::AddListener(1, onReady);
//   EventDispatcher::Dispatch(1);
//   EventListener<EventKey::SceneChange> onScene([](const auto& e) { ... });
//   EventDispatcher::AddListener(onScene);
//   EventDispatcher::Dispatch(EventKey::SceneChange{"Home"});

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/core/IEventArgs.h"

// A parameterless action with an identity.
class EventAction {
  public:
    EventAction() = default;
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&>>>
    EventAction(F fn) : fn_(std::make_shared<std::function<void()>>(std::move(fn))) {}

    void operator()() const {
        if (*this) (*fn_)();
    }
    explicit operator bool() const { return fn_ && *fn_; }
    bool operator==(const EventAction& o) const { return fn_ == o.fn_; }

  private:
    std::shared_ptr<std::function<void()>> fn_;
};

// A listener of event records of type T, with an identity.
template <class T>
class EventListener {
  public:
    EventListener() = default;
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, const T&>>>
    EventListener(F fn) : fn_(std::make_shared<std::function<void(const T&)>>(std::move(fn))) {}

    void operator()(const T& e) const {
        if (*this) (*fn_)(e);
    }
    explicit operator bool() const { return fn_ && *fn_; }
    bool operator==(const EventListener& o) const { return fn_ == o.fn_; }
    // The identity, shared by every copy (used by the registry).
    const std::shared_ptr<void> identity() const { return fn_; }

  private:
    std::shared_ptr<std::function<void(const T&)>> fn_;
};

class EventDispatcher {
  public:
    static constexpr size_t kKeyCapacity = 64;
    static constexpr size_t kListCapacity = 8;

    static void AddListener(int key, const EventAction& action);
    static void RemoveListener(int key, const EventAction& action);
    static void Dispatch(int key);

    static void AddListener(const std::string& key, const EventAction& action);
    static void RemoveListener(const std::string& key, const EventAction& action);
    static void Dispatch(const std::string& key);

    template <class T>
    static void AddListener(const EventListener<T>& listener) {
        static_assert(std::is_base_of_v<IEventArgs, T>, "event records derive from IEventArgs");
        TypedList(typeid(T), true)->push_back(ErasedOf(listener));
    }
    template <class T>
    static void RemoveListener(const EventListener<T>& listener) {
        auto* list = TypedList(typeid(T), false);
        if (!list) return;
        for (auto it = list->begin(); it != list->end(); ++it)
            if (it->identity == listener.identity()) {
                list->erase(it);
                return;
            }
    }
    template <class T>
    static void Dispatch(const T& event) {
        static_assert(std::is_base_of_v<IEventArgs, T>, "event records derive from IEventArgs");
        auto* list = TypedList(typeid(T), false);
        if (!list) return;
        const auto copy = *list;
        for (const auto& entry : copy)
            if (entry.call) entry.call(event);
    }

    // Forgets every listener (tests, a restart of the game).
    static void Clear();

  private:
    struct Erased {
        std::shared_ptr<void> identity;
        std::function<void(const IEventArgs&)> call;
    };
    template <class T>
    static Erased ErasedOf(const EventListener<T>& listener) {
        Erased e;
        e.identity = listener.identity();
        if (listener) e.call = [listener](const IEventArgs& args) { listener(static_cast<const T&>(args)); };
        return e;
    }
    // The listeners of one record type; null when none were ever added and !create.
    static std::vector<Erased>* TypedList(std::type_index type, bool create);
    static std::unordered_map<std::type_index, std::vector<Erased>>& Typed();
};
