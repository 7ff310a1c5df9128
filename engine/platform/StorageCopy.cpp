#include "engine/platform/StorageCopy.h"

#include <algorithm>
#include <utility>

namespace vel::platform {

void StorageCopy::Report(bool kept, std::string reason) {
    std::lock_guard lock(mutex_);
    reported_.push_back({kept, kept ? std::string() : std::move(reason)});
}

void StorageCopy::Deliver() {
    std::vector<Outcome> outcomes;
    {
        std::lock_guard lock(mutex_);
        outcomes.swap(reported_);
    }
    for (const Outcome& outcome : outcomes) {
        refusing_ = !outcome.kept;
        const auto snapshot = listeners_;
        for (const auto& [id, listener] : snapshot)
            if (listener) listener(outcome);
    }
}

int StorageCopy::Subscribe(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void StorageCopy::Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace vel::platform
