#include "engine/core/Files.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace vel {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Writes all bytes, retrying short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The folder's entry for a renamed file reaches the disk only with the folder
// itself synced.
bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// "<name>.tmp" or "<name>.tmp.<digits>"; the digits are returned in `pid`.
bool IsTemporaryName(const std::string& name, long& pid) {
    pid = -1;
    const auto at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0) return false;
    const std::string rest = name.substr(at + 4);
    if (rest.empty()) return true;
    if (rest.size() < 2 || rest[0] != '.') return false;
    for (size_t i = 1; i < rest.size(); ++i)
        if (rest[i] < '0' || rest[i] > '9') return false;
    pid = std::stol(rest.substr(1));
    return true;
}

}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view bytes, std::error_code* error) {
    std::error_code ec;
    const fs::path folder = path.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    const fs::path tmp = path.string() + ".tmp." + std::to_string(::getpid());
    auto fail = [&](std::error_code cause) {
        if (error) *error = cause;
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return false;
    };
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const std::error_code cause = LastError();
        if (error) *error = cause;
        return false;  // nothing of ours to remove
    }
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const std::error_code cause = LastError();
        ::close(fd);
        return fail(cause);
    }
    if (::close(fd) != 0) return fail(LastError());
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(LastError());
    SyncFolder(folder);  // the file is complete either way; this makes the rename durable
#ifdef __EMSCRIPTEN__
    // In the browser the files live in memory: the page copies the data
    // folder to IndexedDB after every write (any thread; the copy runs on the page's).
    MAIN_THREAD_ASYNC_EM_ASM({ if (Module.velumbraSyncData) Module.velumbraSyncData(); });
#endif
    if (error) error->clear();
    return true;
}

std::optional<std::string> ReadFile(const fs::path& path, std::error_code* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = LastError();
        return std::nullopt;
    }
    std::string out;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = LastError();
            ::close(fd);
            return std::nullopt;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (error) error->clear();
    return out;
}

std::optional<fs::path> KeepDamagedFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    fs::path target = path.string() + ".damaged";
    for (int i = 1; fs::exists(target, ec); ++i) target = path.string() + ".damaged." + std::to_string(i);
    fs::rename(path, target, ec);
    if (ec) return std::nullopt;
    return target;
}

std::vector<fs::path> RemoveStaleTemporaries(const fs::path& folder) {
    std::vector<fs::path> removed;
    std::error_code ec;
    const long self = static_cast<long>(::getpid());
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        long pid = -1;
        if (!it->is_regular_file(ec) || !IsTemporaryName(it->path().filename().string(), pid) || pid == self)
            continue;
        std::error_code rm;
        if (fs::remove(it->path(), rm)) removed.push_back(it->path());
    }
    return removed;
}

}  // namespace vel
