#pragma once
// File helpers shared by every store that writes the player's data.
//
// - WriteFileAtomic: writes to "<path>.tmp.<pid>" in the same folder (a name
//   no other process uses), flushes and fsyncs it, renames it over the
//   target and fsyncs the folder, so a crash never leaves half a file and the
//   rename survives a power cut. Creates the folder when missing. Returns
//   false (and leaves the old file) on failure, with the failing call's error
//   in `error`.
// - KeepDamagedFile: renames an unreadable file to "<name>.damaged" (then
//   ".damaged.1", ".damaged.2", ... — never overwriting an earlier one) so a
//   later save cannot destroy what may still be recovered. Returns the new path.
// - ReadFile: the whole file, or nothing (the reason in `error`: a missing
//   file is no_such_file_or_directory; permission and I/O errors are theirs).
// - RemoveStaleTemporaries: deletes "<name>.tmp" and "<name>.tmp.<pid>" files a
//   killed process left in a folder (never this process's own). Call it only
//   while holding the folder's lock (DataFolder), so no live writer is hit.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vel {

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::error_code* error = nullptr);
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code* error = nullptr);
std::optional<std::filesystem::path> KeepDamagedFile(const std::filesystem::path& path);
// The files removed.
std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace vel
