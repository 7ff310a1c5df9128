/*
 * Lists the regular files of a folder and, as a separate step, orders paths by age. File system
 * trouble is taken as error codes, not exceptions, so one bad entry does not spoil the whole
 * result.
 */
#include "engine/platform/FolderListing.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace vel::platform {

std::optional<std::vector<std::string>> ListFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    std::vector<std::string> files;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // An error partway ends the walk, and the files found so far are still returned.
        if (ec) break;
        // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
        // walk.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path().string());
    }
    return files;
}

void SortNewestFirst(std::vector<std::string>& paths) {
    using Clock = std::filesystem::file_time_type;
    // Times are read once, before sorting, so the order stays consistent even if a file changes
    // meanwhile.
    std::vector<std::pair<Clock, std::string>> timed;
    timed.reserve(paths.size());
    for (std::string& path : paths) {
        std::error_code ec;
        Clock when = std::filesystem::last_write_time(path, ec);
        if (ec) when = Clock::min();
        timed.emplace_back(when, std::move(path));
    }
    std::sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    paths.clear();
    for (auto& [when, path] : timed) paths.push_back(std::move(path));
}

}  // namespace vel::platform
