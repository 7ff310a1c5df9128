#pragma once
// SdkEvent<Args...>: a list of handlers an SDK calls when something happens
// ("ad loaded", "ad closed", ...), the shape of the SDKs' own events.
//
//   ad->OnAdFullScreenContentClosed.Add([this] { ... });   // returns an id
//   ad->OnAdFullScreenContentClosed.Remove(id);
//   event.Invoke(args...);                                 // the SDK side
//
// - Handlers run in the order they were added, on the thread that invokes the
//   event (the main thread, unless an SDK says otherwise).
// - Invoke works on a snapshot: a handler may add or remove handlers.
// - Not thread-safe by itself: add and remove on the thread that invokes.

#include <functional>
#include <utility>
#include <vector>

namespace vel::sdk {

template <class... Args>
class SdkEvent {
  public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler; the id removes it again. An empty handler is ignored (id 0).
    int Add(Handler handler) {
        if (!handler) return 0;
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void Clear() { handlers_.clear(); }
    size_t size() const { return handlers_.size(); }
    bool empty() const { return handlers_.empty(); }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (auto& h : snapshot) h.second(args...);
    }

  private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace vel::sdk
