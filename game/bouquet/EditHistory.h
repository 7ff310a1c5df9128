#pragma once
// EditHistory: undo and redo over Bouquet snapshots.
//
// - Reset(b): `b` is the current bouquet; no undo or redo steps.
// - Record(b): when `b` differs from the current bouquet it becomes the
//   current one, the old current one the newest undo step, and every redo
//   step is dropped (a new edit ends the redo line). Past kMaxSteps undo
//   steps the oldest is forgotten. Returns whether a step was recorded.
// - Undo() / Redo(): the bouquet to show next (the current one moves to the
//   other side), or nothing when there is no step.
// Plain value; no clock, no scene.

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "game/bouquet/Bouquet.h"

class EditHistory {
  public:
    static constexpr size_t kMaxSteps = 256;

    void Reset(Bouquet start);
    bool Record(const Bouquet& now);
    std::optional<Bouquet> Undo();
    std::optional<Bouquet> Redo();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    size_t UndoSteps() const { return undo_.size(); }
    size_t RedoSteps() const { return redo_.size(); }
    const Bouquet& Current() const { return current_; }

  private:
    Bouquet current_;
    std::deque<Bouquet> undo_;
    std::vector<Bouquet> redo_;
};
