#pragma once
// DraftStore: the bouquet in progress on disk, so a quit, crash or kill never
// loses more than the last moment of editing.
//
// - The draft is "draft.json" in the data folder: Bouquet's JSON form,
//   written atomically on the engine's stored-file writer (in order with
//   every other write of it). An empty file is no draft (Clear writes one, in
//   order behind any write still queued).
// - Load(): the stored bouquet, or nothing. A draft that cannot be read as a
//   bouquet is moved aside ("draft.json.damaged", never overwriting an
//   earlier one) with a warning naming the reason, and nothing is returned:
//   the editor starts fresh. A draft refused before reading (not a regular
//   file, too large) is left in place, also with a warning.
// - Nothing is written while the data folder is not writable.
// Main thread only.

#include <filesystem>
#include <optional>

#include "game/bouquet/Bouquet.h"

namespace DraftStore {
inline constexpr const char* kFileName = "draft.json";
std::filesystem::path Path();
void Save(const Bouquet& bouquet);
void Clear();
std::optional<Bouquet> Load();
}  // namespace DraftStore
