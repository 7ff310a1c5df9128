#pragma once
// Signal: a list of listeners called in the order they were added
// (a button's press listeners, a scroll view's value changes).
//
//   int id = button->onClick.AddListener([] { ... });
//   button->onClick.RemoveListener(id);
//
// Invoke works on a snapshot, so a listener may add or remove listeners
// (including itself); one removed during the call is not called later in it.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vel::ui {

template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener; returns an id for RemoveListener (never 0).
    int AddListener(Listener fn) {
        entries_.push_back({++nextId_, std::make_shared<Listener>(std::move(fn))});
        return nextId_;
    }
    void RemoveListener(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries_.clear(); }
    size_t listenerCount() const { return entries_.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (!Contains(e.id)) continue;
            if (*e.fn) (*e.fn)(args...);
        }
    }

  private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };
    bool Contains(int id) const {
        for (const auto& e : entries_)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> entries_;
    int nextId_ = 0;
};

}  // namespace vel::ui
