#pragma once
// DataFolder: the folder that holds the player's files, claimed by one
// process at a time.
//
// - Open(path) creates the folder when missing and takes an advisory lock
//   (flock) on its ".velumbra.lock" file for as long as this object lives.
//   Holding it, it removes temporaries a killed process left behind.
// - Another process holding the lock: status InUse; a path that is a file or
//   cannot be created or locked: Unusable. Either way writable() is false,
//   problem() says why, and nothing in the folder may be written.
// - Never opened (no folder configured): status Memory, nothing on disk.

#include <filesystem>
#include <string>

namespace vel {

class DataFolder {
  public:
    enum class Status { Memory, Writable, InUse, Unusable };
    static constexpr const char* kLockName = ".velumbra.lock";

    DataFolder() = default;
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    Status Open(const std::filesystem::path& path);
    void Close();

    Status status() const { return status_; }
    bool writable() const { return status_ == Status::Writable; }
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    Status status_ = Status::Memory;
    std::string problem_;
    int lockFd_ = -1;
};

}  // namespace vel
