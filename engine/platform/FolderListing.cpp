/*
 * Lists the regular files directly inside a folder, reporting failures by an empty optional
 * instead of exceptions. An existing folder without files gives an empty list, not nothing.
 */
#include "engine/platform/FolderListing.h"

#include <system_error>

namespace vel::platform {

std::optional<std::vector<std::string>> ListFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    std::vector<std::string> files;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        // A separate error code, so an entry whose type cannot be read is just left out and the
        // listing goes on.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path().string());
    }
    return files;
}

}  // namespace vel::platform
