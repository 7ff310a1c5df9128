#pragma once
// ConsoleModel: what the debug console knows of the log — the lines it has
// read, a count per kind, a switch per kind, a text filter, and the list of
// lines that pass (oldest first, so the newest is at the bottom).
//
// - Kinds: normal (debug and info lines), warning, error.
// - Append takes lines in the order the log wrote them; the counts cover
//   every kept line whatever the switches and the filter say.
// - The filter matches a line whose text contains it, ignoring ASCII case;
//   an empty filter lets every line through.
// - At most `capacity` lines are kept; the oldest go first (counted out of
//   their kind again).
// - Clear() forgets every line; the switches and the filter stay.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Log.h"

enum class ConsoleKind { Normal = 0, Warning = 1, Error = 2 };

struct ConsoleEntry {
    ConsoleKind kind = ConsoleKind::Normal;
    std::string text;
    std::chrono::system_clock::time_point time{};
    uint64_t sequence = 0;
};

class ConsoleModel {
  public:
    explicit ConsoleModel(size_t capacity = 2000) : capacity_(capacity) {}

    static ConsoleKind KindOf(vel::LogLevel level);

    void Append(const std::vector<vel::LogLine>& lines);
    void Clear();

    size_t Count(ConsoleKind kind) const { return counts_[static_cast<size_t>(kind)]; }
    size_t size() const { return entries_.size(); }

    bool Shows(ConsoleKind kind) const { return shown_[static_cast<size_t>(kind)]; }
    void SetShown(ConsoleKind kind, bool on);
    const std::string& filter() const { return filter_; }
    void SetFilter(std::string filter);

    // The lines that pass the switches and the filter, oldest first.
    size_t visibleCount() const { return visible_.size(); }
    const ConsoleEntry& Visible(size_t i) const { return entries_[visible_[i] - first_]; }
    bool Passes(const ConsoleEntry& e) const;

    // Changes since the last call: lines added at the end of the visible
    // list only (false), or the list rebuilt from the start (true: filter,
    // switches, clear or dropped lines).
    bool TakeRebuilt();

  private:
    void Rebuild();

    size_t capacity_;
    std::deque<ConsoleEntry> entries_;
    uint64_t first_ = 0;             // running index of entries_.front()
    std::vector<uint64_t> visible_;  // running indices
    std::array<size_t, 3> counts_{};
    std::array<bool, 3> shown_{true, true, true};
    std::string filter_;
    std::string filterLower_;
    bool rebuilt_ = false;
};
