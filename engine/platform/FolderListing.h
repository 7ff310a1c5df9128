#pragma once
// FolderListing: the files of a folder, for the collection browser.
//
// ListFiles(folder): full paths of the folder's regular files (not its
// sub-folders), in the order the file system gives them (not sorted — the
// browser shows them as the phone would); nothing when the folder does not
// exist or cannot be read.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vel::platform {

std::optional<std::vector<std::string>> ListFiles(const std::filesystem::path& folder);
// Orders paths newest first: by modification time, then by name (the later
// name first, so "x_2.png" comes before "x.png" saved in the same second).
// A file whose time cannot be read goes last.
void SortNewestFirst(std::vector<std::string>& paths);

}  // namespace vel::platform
