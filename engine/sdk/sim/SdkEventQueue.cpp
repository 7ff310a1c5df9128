/*
 * Keeps callbacks unsorted with their due time and a posting number; Run extracts those that are
 * due, sorts them and calls them.
 */
#include "engine/sdk/sim/SdkEventQueue.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace vel::sdk {

SdkEventQueue::SdkEventQueue(Now now) : now_(std::move(now)) {}

double SdkEventQueue::now() const {
    if (now_) return now_();
    // With neither a clock nor an engine, time stands at 0 and only items without a delay come
    // due.
    return Engine::Exists() ? Engine::Get().clock().realtimeSinceStartup() : 0.0;
}

void SdkEventQueue::Post(double delaySeconds, std::function<void()> fn) {
    if (!fn) return;
    items_.push_back({now() + std::max(0.0, delaySeconds), nextSeq_++, std::move(fn)});
}

void SdkEventQueue::Run() {
    const double t = now();
    // Take the due items out first: anything they post waits for a later Run.
    std::vector<Item> due;
    for (auto it = items_.begin(); it != items_.end();) {
        // The small tolerance absorbs floating-point rounding in now + delay.
        if (it->due <= t + 1e-9) {
            due.push_back(std::move(*it));
            it = items_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(),
              [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    // Iterates the local list, so a callback may call Post or Clear without disturbing this loop.
    for (auto& item : due) item.fn();
}

}  // namespace vel::sdk
