/*
 * Keeps a bounded list of log lines and, beside it, the list of those that pass the kind switches
 * and the text filter. Visible lines are stored as running indices that keep counting when old
 * lines are dropped, so first_ must be subtracted to reach an entry. Append extends the visible
 * list in place, while a changed switch or filter goes through Rebuild.
 */
#include "game/console/ConsoleModel.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, hence the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

ConsoleKind ConsoleModel::KindOf(vel::LogLevel level) {
    switch (level) {
        case vel::LogLevel::Warning:
            return ConsoleKind::Warning;
        case vel::LogLevel::Error:
            return ConsoleKind::Error;
        default:
            return ConsoleKind::Normal;
    }
}

void ConsoleModel::Append(const std::vector<vel::LogLine>& lines) {
    bool dropped = false;
    for (const vel::LogLine& line : lines) {
        ConsoleEntry e{KindOf(line.level), line.text, line.time, line.sequence};
        ++counts_[static_cast<size_t>(e.kind)];
        const uint64_t index = first_ + entries_.size();
        // Tested before the move below empties the entry's text.
        const bool passes = Passes(e);
        entries_.push_back(std::move(e));
        if (passes) visible_.push_back(index);
        while (entries_.size() > capacity_) {
            --counts_[static_cast<size_t>(entries_.front().kind)];
            entries_.pop_front();
            ++first_;
            dropped = true;
        }
    }
    // Dropped lines are trimmed once per batch. visible_ is ascending, so with first_ at 3 the
    // indices 0, 2, 5 shrink to 5.
    if (dropped) {
        // Drop the indices of the lines gone from the front.
        const auto keep = std::lower_bound(visible_.begin(), visible_.end(), first_);
        visible_.erase(visible_.begin(), keep);
        rebuilt_ = true;
    }
}

void ConsoleModel::Clear() {
    // Advances past the forgotten lines, so their running indices are not handed out again.
    first_ += entries_.size();
    entries_.clear();
    visible_.clear();
    counts_ = {};
    rebuilt_ = true;
}

void ConsoleModel::SetShown(ConsoleKind kind, bool on) {
    if (shown_[static_cast<size_t>(kind)] == on) return;
    shown_[static_cast<size_t>(kind)] = on;
    Rebuild();
}

void ConsoleModel::SetFilter(std::string filter) {
    if (filter == filter_) return;
    filter_ = std::move(filter);
    filterLower_ = Lower(filter_);
    Rebuild();
}

bool ConsoleModel::Passes(const ConsoleEntry& e) const {
    if (!Shows(e.kind)) return false;
    if (filterLower_.empty()) return true;
    return Lower(e.text).find(filterLower_) != std::string::npos;
}

bool ConsoleModel::TakeRebuilt() {
    const bool was = rebuilt_;
    rebuilt_ = false;
    return was;
}

void ConsoleModel::Rebuild() {
    visible_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (Passes(entries_[i])) visible_.push_back(first_ + i);
    rebuilt_ = true;
}
