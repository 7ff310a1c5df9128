/*
 * Moves whole bouquet snapshots between the current one and two stacks, each with its newest step
 * at the back.
 */
#include "game/bouquet/EditHistory.h"

#include <utility>

void EditHistory::Reset(Bouquet start) {
    current_ = std::move(start);
    undo_.clear();
    redo_.clear();
}

bool EditHistory::Record(const Bouquet& now) {
    if (now == current_) return false;
    // The move leaves current_ unspecified, so nothing may read it before it is assigned again
    // below.
    undo_.push_back(std::move(current_));
    if (undo_.size() > kMaxSteps) undo_.pop_front();
    current_ = now;
    redo_.clear();
    return true;
}

std::optional<Bouquet> EditHistory::Undo() {
    if (undo_.empty()) return std::nullopt;
    redo_.push_back(std::move(current_));
    current_ = std::move(undo_.back());
    undo_.pop_back();
    return current_;
}

std::optional<Bouquet> EditHistory::Redo() {
    if (redo_.empty()) return std::nullopt;
    undo_.push_back(std::move(current_));
    current_ = std::move(redo_.back());
    redo_.pop_back();
    return current_;
}
