#pragma once
// The runtime's log: three levels and any number of sinks.
//
// - `Log::Info/Warning/Error(text)` write one line to every sink; the texts are
//   the game's fixed messages, passed through unchanged.
// - Sinks: `StderrLogSink`, `FileLogSink` (appends, flushes every line) and
//   `RingLogSink` (the last N lines in memory, read by tests and the on-screen
//   console). With no sink installed, lines go to stderr.
// - Every line carries its level, the wall-clock time it was written and a
//   sequence number (1, 2, 3, ... across the program, the same for every
//   sink), so a reader can ask a ring for the lines after the last one it
//   has seen (`RingLogSink::LinesSince`) instead of copying the whole ring.
// - Thread-safe: lines may come from any thread; sinks are called under a lock.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };
const char* ToString(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
    std::chrono::system_clock::time_point time{};  // when it was written
    uint64_t sequence = 0;                         // 0: never written through Log
};

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

class StderrLogSink : public LogSink {
  public:
    explicit StderrLogSink(LogLevel minimum = LogLevel::Info) : minimum_(minimum) {}
    void Write(const LogLine& line) override;

  private:
    LogLevel minimum_;
};

class FileLogSink : public LogSink {
  public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    bool IsOpen() const { return file_ != nullptr; }
    void Write(const LogLine& line) override;

  private:
    std::FILE* file_ = nullptr;
};

class RingLogSink : public LogSink {
  public:
    explicit RingLogSink(size_t capacity = 2000) : capacity_(capacity) {}
    void Write(const LogLine& line) override;
    std::vector<LogLine> Lines() const;
    // The kept lines with a sequence number above `after`, oldest first, at
    // most `max` of them (the oldest ones). Copies only those lines; the
    // lock is held for a search and the copy. A reader keeps the sequence of
    // the last line it got and passes it next time; a first returned line
    // above after + 1 means lines were dropped from the ring in between.
    std::vector<LogLine> LinesSince(uint64_t after, size_t max = SIZE_MAX) const;
    // The sequence number of the newest kept line (0 when empty).
    uint64_t lastSequence() const;
    // True when some kept line has exactly this text (any level).
    bool Contains(std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    size_t capacity_;
    std::deque<LogLine> lines_;
    uint64_t lastSequence_ = 0;  // of the newest line ever kept
};

// The text as it is written to every sink: bytes that are not UTF-8 and
// control characters other than newline and tab (from outside input copied
// into a message) become "\xNN", so a line can neither hide nor forge text.
std::string EscapedForLog(std::string_view text);
// A path (or any one-line outside text) for a log line: escaped as above, and
// newline and tab too ("\x0a", "\x09"), so a file name cannot break a line.
std::string PathForLog(std::string_view path);

class Log {
  public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();
};

// Installs a ring sink for the lifetime of the object (tests use it to read lines).
class ScopedLogCapture {
  public:
    ScopedLogCapture() : ring_(std::make_shared<RingLogSink>(10000)) { Log::AddSink(ring_); }
    ~ScopedLogCapture() { Log::RemoveSink(ring_); }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    RingLogSink& ring() { return *ring_; }
    bool Contains(std::string_view text) const { return ring_->Contains(text); }

  private:
    std::shared_ptr<RingLogSink> ring_;
};

}  // namespace vel
