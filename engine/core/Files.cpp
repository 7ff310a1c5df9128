#include "engine/core/Files.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <stdio.h>  // renameat2, RENAME_NOREPLACE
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
        // write may accept only part of the data: of 100 bytes it may take 60, and the next turn
        // sends the last 40.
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
    // "save.json.tmp.4321" gives pid 4321 and "save.json.tmp" leaves it at -1, while a bare ".tmp"
    // and "save.tmpx" are refused.
    if (at == std::string::npos || at == 0) return false;
    const std::string rest = name.substr(at + 4);
    if (rest.empty()) return true;
    if (rest.size() < 2 || rest[0] != '.') return false;
    for (size_t i = 1; i < rest.size(); ++i)
        if (rest[i] < '0' || rest[i] > '9') return false;
    pid = std::stol(rest.substr(1));
    return true;
}

class FileErrors : public std::error_category {
  public:
    const char* name() const noexcept override { return "vel.files"; }
    std::string message(int code) const override {
        switch (static_cast<FileError>(code)) {
            case FileError::NotRegular:
                return "not a regular file";
            case FileError::TooLarge:
                return "larger than a file of its kind may be";
        }
        return "file error";
    }
};

// Writes `bytes` into "<path>.tmp.<pid>" and syncs it; the temporary's path,
// or nothing (the temporary removed) with the error.
std::optional<fs::path> WriteTemporary(const fs::path& path, std::string_view bytes, std::error_code* error) {
    std::error_code ec;
    const fs::path folder = path.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    const fs::path tmp = path.string() + ".tmp." + std::to_string(::getpid());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = LastError();
        return std::nullopt;  // nothing of ours to remove
    }
    std::error_code cause;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) cause = LastError();
    if (::close(fd) != 0 && !cause) cause = LastError();
    if (cause) {
        if (error) *error = cause;
        fs::remove(tmp, ec);
        return std::nullopt;
    }
    return tmp;
}

// Gives the finished temporary the name `target` unless a file has it: 0, or
// errno (EEXIST when the name is taken).
int PlaceWithoutReplacing(const fs::path& tmp, const fs::path& target) {
#ifdef __EMSCRIPTEN__
    // The browser's in-memory file system has neither the flag nor hard
    // links, and only the game's one thread of saves writes there.
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0) return EEXIST;
    return ::rename(tmp.c_str(), target.c_str()) == 0 ? 0 : errno;
#else
    if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // A file system without the flag: a hard link fails on an existing name just the same.
    if (::link(tmp.c_str(), target.c_str()) != 0) return errno;
    ::unlink(tmp.c_str());
    return 0;
#endif
}

// Opens `path` without blocking and makes sure it is a regular file of at most
// `maxBytes` (unlimited when 0); the descriptor, or -1 with the error.
int OpenRegular(const fs::path& path, int flags, std::uintmax_t maxBytes, std::error_code* error) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A FIFO no one reads refuses a non-blocking writer with ENXIO: say what it is.
        if (error) *error = errno == ENXIO ? MakeError(FileError::NotRegular) : LastError();
        return -1;
    }
    struct stat st {};
    std::error_code refused;
    if (::fstat(fd, &st) != 0)
        refused = LastError();
    else if (S_ISDIR(st.st_mode))
        refused = std::make_error_code(std::errc::is_a_directory);
    else if (!S_ISREG(st.st_mode))
        refused = MakeError(FileError::NotRegular);
    else if (maxBytes && static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        refused = MakeError(FileError::TooLarge);
    if (refused) {
        ::close(fd);
        if (error) *error = refused;
        return -1;
    }
    // A regular file never blocks; later reads and writes are ordinary ones.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// In the browser the files live in memory: the page copies the data folder
// to IndexedDB after every write, rename aside and removal here (any thread;
// the copy runs on the page's).
void AfterWrite() {
#ifdef __EMSCRIPTEN__
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.velumbraSyncData) Module.velumbraSyncData();
    });
#endif
}

}  // namespace

const std::error_category& FileErrorCategory() {
    static const FileErrors category;
    return category;
}

std::error_code MakeError(FileError e) { return {static_cast<int>(e), FileErrorCategory()}; }

bool WriteFileAtomic(const fs::path& path, std::string_view bytes, std::error_code* error) {
    const std::optional<fs::path> tmp = WriteTemporary(path, bytes, error);
    if (!tmp) return false;
    if (::rename(tmp->c_str(), path.c_str()) != 0) {
        if (error) *error = LastError();
        std::error_code ignored;
        fs::remove(*tmp, ignored);
        return false;
    }
    SyncFolder(path.parent_path());  // the file is complete either way; this makes the rename durable
    AfterWrite();
    if (error) error->clear();
    return true;
}

std::optional<fs::path> WriteNewFileAtomic(const fs::path& folder, const std::function<std::string(int)>& nameFor,
                                           std::string_view bytes, std::error_code* error, int tries) {
    const std::optional<fs::path> tmp = WriteTemporary(folder / nameFor(0), bytes, error);
    if (!tmp) return std::nullopt;
    int cause = EEXIST;
    for (int i = 0; i < tries && cause == EEXIST; ++i) {
        const fs::path target = folder / nameFor(i);
        cause = PlaceWithoutReplacing(*tmp, target);
        if (cause == 0) {
            SyncFolder(folder);
            AfterWrite();
            if (error) error->clear();
            return target;
        }
    }
    if (error) *error = std::error_code(cause, std::generic_category());
    std::error_code ignored;
    fs::remove(*tmp, ignored);
    return std::nullopt;
}

std::optional<std::string> ReadFile(const fs::path& path, std::error_code* error, std::uintmax_t maxBytes) {
    const int fd = OpenRegular(path, O_RDONLY, maxBytes, error);
    if (fd < 0) return std::nullopt;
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
        if (maxBytes && out.size() > maxBytes) {  // it grew while being read
            ::close(fd);
            if (error) *error = MakeError(FileError::TooLarge);
            return std::nullopt;
        }
    }
    ::close(fd);
    if (error) error->clear();
    return out;
}

bool AppendToFile(const fs::path& path, std::string_view bytes, std::error_code* error) {
    const int fd = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, 0, error);
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, bytes);
    std::error_code cause = ok ? std::error_code() : LastError();
    if (::close(fd) != 0 && !cause) cause = LastError();
    if (error) *error = cause;
    return !cause;
}

std::optional<fs::path> KeepDamagedFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    fs::path target = path.string() + ".damaged";
    for (int i = 1; fs::exists(target, ec); ++i) target = path.string() + ".damaged." + std::to_string(i);
    fs::rename(path, target, ec);
    if (ec) return std::nullopt;
    AfterWrite();  // the damaged name leaves the browser's copy too, not only at the next write
    return target;
}

std::vector<fs::path> RemoveStaleTemporaries(const fs::path& folder) {
    std::vector<fs::path> removed;
    std::error_code ec;
    const long self = static_cast<long>(::getpid());
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        long pid = -1;
        if (!it->is_regular_file(ec) || !IsTemporaryName(it->path().filename().string(), pid) || pid == self) continue;
        std::error_code rm;
        if (fs::remove(it->path(), rm)) removed.push_back(it->path());
    }
    if (!removed.empty()) AfterWrite();
    return removed;
}

}  // namespace vel
