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
// - WriteNewFileAtomic: the same write, but it never replaces a file: the
//   finished temporary takes the first free name of nameFor(0), nameFor(1),
//   ... (at most `tries`) in `folder`, without a moment where another
//   writer's file of that name could be lost (rename without replacing, or
//   link and unlink where the file system has no such rename). The path
//   taken, or nothing with the error.
// - ReadFile: the whole file, or nothing (the reason in `error`: a missing
//   file is no_such_file_or_directory; permission and I/O errors are theirs).
//   Only a regular file of at most `maxBytes` is read: anything else (a FIFO,
//   a device, a folder, a link to one of them) or a larger file is refused
//   before any byte is read, with FileError::NotRegular / TooLarge. The file
//   is opened without blocking, so a FIFO never stops the caller. A refusal
//   is "unreadable", never "damaged": callers leave such a file in place.
// - AppendToFile: appends bytes to a regular file (created when missing),
//   opened without blocking; a FIFO or device in its place is refused.
// - RemoveStaleTemporaries: deletes "<name>.tmp" and "<name>.tmp.<pid>" files a
//   killed process left in a folder (never this process's own). Call it only
//   while holding the folder's lock (DataFolder), so no live writer is hit.
// In the browser, every one of these that changed the folder (a file written,
// renamed aside or removed; not an append) asks the page to copy the data
// folder to IndexedDB.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vel {

// Why a stored file was refused without being read.
enum class FileError { NotRegular = 1, TooLarge };
const std::error_category& FileErrorCategory();
std::error_code MakeError(FileError e);

// How large each kind of stored file may be before it is refused unread.
namespace read_limit {
constexpr std::uintmax_t kRecord = std::uintmax_t(16) << 20;       // GameData.dat and other game records
constexpr std::uintmax_t kPreferences = std::uintmax_t(64) << 20;  // preferences.json
constexpr std::uintmax_t kScript = std::uintmax_t(16) << 20;       // --script
constexpr std::uintmax_t kConfig = std::uintmax_t(16) << 20;       // remote configuration files
constexpr std::uintmax_t kPicture = std::uintmax_t(256) << 20;     // a PNG or JPEG to decode
constexpr std::uintmax_t kDefault = std::uintmax_t(256) << 20;     // assets and anything else
}  // namespace read_limit

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::error_code* error = nullptr);
std::optional<std::filesystem::path> WriteNewFileAtomic(const std::filesystem::path& folder,
                                                        const std::function<std::string(int)>& nameFor,
                                                        std::string_view bytes, std::error_code* error = nullptr,
                                                        int tries = 1000);
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code* error = nullptr,
                                    std::uintmax_t maxBytes = read_limit::kDefault);
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes, std::error_code* error = nullptr);
std::optional<std::filesystem::path> KeepDamagedFile(const std::filesystem::path& path);
// The files removed.
std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace vel
