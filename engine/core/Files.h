#pragma once
// File helpers shared by every store that writes the player's data.
//
// - WriteFileAtomic: writes to "<path>.tmp" in the same folder, flushes, then
//   renames over the target, so a crash never leaves half a file. Creates the
//   folder when missing. Returns false (and leaves the old file) on failure.
// - KeepDamagedFile: renames an unreadable file to "<name>.damaged" (then
//   ".damaged.1", ".damaged.2", ... — never overwriting an earlier one) so a
//   later save cannot destroy what may still be recovered. Returns the new path.
// - ReadFile: the whole file, or nothing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vel {

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
std::optional<std::string> ReadFile(const std::filesystem::path& path);
std::optional<std::filesystem::path> KeepDamagedFile(const std::filesystem::path& path);

}  // namespace vel
