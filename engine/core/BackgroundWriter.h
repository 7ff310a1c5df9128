#pragma once
// BackgroundWriter: writes the player's stored files off the main thread, so
// a slow disk (an fsync taking a second) never holds a frame, a pause or a
// focus change.
//
// - Write(path, bytes, onDone): the file is written through WriteFileAtomic
//   on the writer's thread, in the order the files were handed over. A write
//   of the same path still waiting is replaced by the newer bytes, in its
//   place in the queue (a burst of saves costs one write); both callers get
//   the one write's ticket. `onDone(ok, error)` runs on the writer's thread
//   once the file is written or the write failed (for the last bytes handed
//   over for that write).
// - The thread runs from construction: a write starts as soon as it is
//   handed over (a pause's save is on its way at once).
// - Flush() returns once everything handed over so far is written (or
//   failed); the destructor flushes, then ends the thread.
// - A ticket says when its write is done and how it went; Wait() blocks for it.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace vel {

class WriteTicket {
  public:
    bool done() const;
    // Blocks until the write is done; whether it succeeded.
    bool Wait() const;
    bool ok() const;
    std::error_code error() const;

    // A ticket already settled (a write made on the caller's thread).
    static std::shared_ptr<WriteTicket> Settled(bool ok, std::error_code error = {});

  private:
    friend class BackgroundWriter;
    void Settle(bool ok, std::error_code error);
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool done_ = false;
    bool ok_ = false;
    std::error_code error_;
};

class BackgroundWriter {
  public:
    using DoneCallback = std::function<void(bool ok, const std::error_code& error)>;

    BackgroundWriter();
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    std::shared_ptr<const WriteTicket> Write(std::filesystem::path path, std::string bytes, DoneCallback onDone = {});
    void Flush();
    // Writes handed over and not finished yet (waiting or being written).
    size_t Pending() const;
    // Writes actually made (coalesced ones count once).
    size_t writesMade() const;

  private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
        DoneCallback onDone;
        std::shared_ptr<WriteTicket> ticket;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    size_t writesMade_ = 0;
    std::thread thread_;
};

}  // namespace vel
