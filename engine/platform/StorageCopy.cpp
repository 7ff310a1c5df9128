/*
 * Outcomes reported from different threads queue up under a lock, and one later call drains the
 * queue to the listeners; the lock guards the queue alone, not the listener list or the last
 * outcome.
 */
#include "engine/platform/StorageCopy.h"

#include <algorithm>
#include <utility>

namespace vel::platform {

void StorageCopy::Report(bool kept, std::string reason, bool reading) {
    std::lock_guard lock(mutex_);
    if (kept)
        reported_.push_back({});
    else
        reported_.push_back({false, std::move(reason), reading});
}

void StorageCopy::Deliver() {
    std::vector<Outcome> outcomes;
    {
        // Held for the swap only, so a listener may call Report without deadlock; its outcome
        // waits for the next Deliver.
        std::lock_guard lock(mutex_);
        outcomes.swap(reported_);
    }
    for (const Outcome& outcome : outcomes) {
        last_ = outcome;
        // Copied afresh for each outcome, so a listener added during one hears the next of the
        // same batch.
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
