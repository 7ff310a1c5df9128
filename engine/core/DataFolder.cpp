/*
 * Claims a folder for one process by holding an flock on a file inside it. Open first drops an
 * earlier claim, then checks and creates the folder, opens the lock file and tries the lock.
 * status_, problem_ and lockFd_ record the outcome, and Close resets them but keeps path_.
 */
#include "engine/core/DataFolder.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace vel {

namespace fs = std::filesystem;

DataFolder::~DataFolder() { Close(); }

void DataFolder::Close() {
    if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the lock
    lockFd_ = -1;
    status_ = Status::Memory;
    problem_.clear();
}

DataFolder::Status DataFolder::Open(const fs::path& path) {
    Close();
    path_ = path;
    auto unusable = [&](const std::string& why) {
        status_ = Status::Unusable;
        problem_ = "the data folder " + PathForLog(path.string()) + " " + why;
        Log::Error("Data: " + problem_ + "; nothing will be saved");
        return status_;
    };
    std::error_code ec;
    if (fs::exists(path, ec) && !fs::is_directory(path, ec)) return unusable("is not a folder");
    fs::create_directories(path, ec);
    if (ec) return unusable("cannot be created (" + ec.message() + ")");
    const fs::path lock = path / kLockName;
    // O_CLOEXEC keeps a program started with exec from inheriting the descriptor, which would hold
    // the lock after this object closes its own.
    lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0)
        return unusable("cannot be written (" + std::error_code(errno, std::generic_category()).message() + ")");
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno.
        const int cause = errno;
        ::close(lockFd_);
        lockFd_ = -1;
        if (cause != EWOULDBLOCK)
            return unusable("cannot be locked (" + std::error_code(cause, std::generic_category()).message() + ")");
        status_ = Status::InUse;
        problem_ = "the data folder " + PathForLog(path.string()) + " is in use by another running instance";
        Log::Error("Data: " + problem_ + "; this one will not save anything");
        return status_;
    }
    status_ = Status::Writable;
    // Done only with the lock held: before that, a temporary could belong to another instance's
    // save in progress.
    for (const fs::path& stale : RemoveStaleTemporaries(path))
        Log::Info("Data: removed the temporary " + stale.filename().string() + " an interrupted save left");
    return status_;
}

}  // namespace vel
