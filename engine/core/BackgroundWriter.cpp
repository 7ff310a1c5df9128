/*
 * Moves file writes onto one worker thread: Write queues a job and returns its ticket, Run takes
 * jobs from the front, writes each with the lock released, runs its callback and then settles the
 * ticket. The writer's mutex guards the queue, the flags and the counter, while a ticket has its
 * own mutex, so waiting on one does not hold up the queue. wake_ tells the thread of work or of
 * stopping; idle_ tells Flush that nothing is waiting or in progress.
 */
#include "engine/core/BackgroundWriter.h"

#include "engine/core/Files.h"

namespace vel {

bool WriteTicket::done() const {
    std::lock_guard lock(mutex_);
    return done_;
}

bool WriteTicket::Wait() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return done_; });
    return ok_;
}

bool WriteTicket::ok() const {
    std::lock_guard lock(mutex_);
    return done_ && ok_;
}

std::error_code WriteTicket::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void WriteTicket::Settle(bool ok, std::error_code error) {
    {
        std::lock_guard lock(mutex_);
        done_ = true;
        ok_ = ok;
        error_ = error;
    }
    changed_.notify_all();
}

std::shared_ptr<WriteTicket> WriteTicket::Settled(bool ok, std::error_code error) {
    auto ticket = std::make_shared<WriteTicket>();
    ticket->Settle(ok, error);
    return ticket;
}

// thread_ is declared last in the class, so the mutex, conditions and queue exist before Run
// starts using them.
BackgroundWriter::BackgroundWriter() : thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    Flush();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::shared_ptr<const WriteTicket> BackgroundWriter::Write(std::filesystem::path path, std::string bytes,
                                                           DoneCallback onDone) {
    std::shared_ptr<WriteTicket> ticket;
    {
        std::lock_guard lock(mutex_);
        // A job Run has already taken is no longer in queue_, so a write of its path queues a new
        // job.
        for (Job& waiting : queue_)
            if (waiting.path == path) {
                waiting.bytes = std::move(bytes);
                if (onDone) waiting.onDone = std::move(onDone);
                return waiting.ticket;
            }
        ticket = std::make_shared<WriteTicket>();
        queue_.push_back({std::move(path), std::move(bytes), std::move(onDone), ticket});
    }
    wake_.notify_one();
    return ticket;
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

size_t BackgroundWriter::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + (writing_ ? 1 : 0);
}

size_t BackgroundWriter::writesMade() const {
    std::lock_guard lock(mutex_);
    return writesMade_;
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, nothing left
        Job job = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        lock.unlock();
        std::error_code error;
        const bool ok = WriteFileAtomic(job.path, job.bytes, &error);
        // Runs without mutex_, so it may call Write; it must not call Flush, which waits for
        // writing_ to clear after this callback.
        if (job.onDone) job.onDone(ok, error);
        job.ticket->Settle(ok, error);
        lock.lock();
        writing_ = false;
        ++writesMade_;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace vel
