/*
 * Turns each message into one escaped, numbered line and hands it to the installed sinks. The sink
 * list and the line counter sit in one process-wide state behind a mutex, held while the sinks
 * run, so they receive lines in sequence order. The ring sink has its own mutex as well, because
 * readers query it directly while other threads log.
 */
#include "engine/core/Log.h"

#include <algorithm>

namespace vel {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    uint64_t written = 0;
};
// Built on first use, so logging works even from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

std::string PathForLog(std::string_view path) {
    std::string oneLine;
    oneLine.reserve(path.size());
    for (char c : path) {
        if (c == '\n')
            oneLine += "\\x0a";
        else if (c == '\t')
            oneLine += "\\x09";
        else
            oneLine += c;
    }
    // The backslashes added above pass through unchanged, since only control bytes and malformed
    // UTF-8 are escaped there.
    return EscapedForLog(oneLine);
}

std::string EscapedForLog(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char b) {
        // Two lowercase hex digits, high half first: byte 0x1B becomes \x1b.
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    };
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if ((b < 0x20 && b != '\n' && b != '\t') || b == 0x7F)
                escape(b);
            else
                out += char(b);
            ++i;
            continue;
        }
        // A well-formed UTF-8 sequence (no overlong forms, no surrogates) stays.
        size_t len = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        // The sum may equal the size, which is a sequence ending on the last byte. A len of 0
        // marks a byte that cannot start a sequence.
        bool ok = len > 0 && i + len <= text.size();
        for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (ok && len >= 3) {
            // The second byte decides overlong forms (E0, F0), surrogates (ED) and values past
            // U+10FFFF (F4).
            const auto b1 = static_cast<unsigned char>(text[i + 1]);
            if (b == 0xE0 && b1 < 0xA0) ok = false;
            if (b == 0xED && b1 >= 0xA0) ok = false;
            if (b == 0xF0 && b1 < 0x90) ok = false;
            if (b == 0xF4 && b1 >= 0x90) ok = false;
        }
        if (!ok) {
            // Only the lead byte is escaped and the scan resumes at the next one, so E2 82 61
            // comes out as \xe2\x82a and the valid letter survives.
            escape(b);
            ++i;
            continue;
        }
        out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void StderrLogSink::Write(const LogLine& line) {
    if (line.level < minimum_) return;
    std::fprintf(stderr, "[%s] %s\n", ToString(line.level), line.text.c_str());
}

// Opens for appending, so earlier content is kept. If the open fails, file_ stays null and Write
// drops its lines.
FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}
FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}
void FileLogSink::Write(const LogLine& line) {
    if (!file_) return;
    std::fprintf(file_, "[%s] %s\n", ToString(line.level), line.text.c_str());
    // Hands each line to the system at once, so it is not left in the buffer if the process
    // crashes.
    std::fflush(file_);
}

void RingLogSink::Write(const LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
    // A line handed to the ring directly (not through Log) still sorts after the others.
    if (lines_.back().sequence <= lastSequence_) lines_.back().sequence = lastSequence_ + 1;
    // Read before trimming, so it works even with capacity 0. After a direct line takes 8, a line
    // numbered 8 by Log is kept here as 9.
    lastSequence_ = lines_.back().sequence;
    while (lines_.size() > capacity_) lines_.pop_front();
}
std::vector<LogLine> RingLogSink::Lines() const {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}
std::vector<LogLine> RingLogSink::LinesSince(uint64_t after, size_t max) const {
    std::lock_guard lock(mutex_);
    // Sequence numbers only grow, so the kept lines are sorted by them.
    auto first = std::upper_bound(lines_.begin(), lines_.end(), after,
                                  [](uint64_t seq, const LogLine& l) { return seq < l.sequence; });
    // With 5, 6, 7 kept, after = 5 and max = 1, the search lands on 6 and only that line is
    // copied.
    const size_t n = std::min(max, static_cast<size_t>(lines_.end() - first));
    return {first, first + static_cast<std::ptrdiff_t>(n)};
}
uint64_t RingLogSink::lastSequence() const {
    std::lock_guard lock(mutex_);
    // Gives 0 after Clear, although numbering goes on from lastSequence_.
    return lines_.empty() ? 0 : lines_.back().sequence;
}
bool RingLogSink::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    // Compares whole texts. Lines from Log are stored escaped, so the text sought must be in
    // escaped form.
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}
size_t RingLogSink::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}
void RingLogSink::Clear() {
    std::lock_guard lock(mutex_);
    // lastSequence_ is kept, so later lines still sort above the numbers a reader has already
    // seen.
    lines_.clear();
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // The mutex is not recursive: a sink must not log or change the sink list from its Write.
    std::lock_guard lock(s.mutex);
    // Numbering starts at 1, and a number is used up even when the line is then dropped for lack
    // of a sink.
    LogLine line{level, EscapedForLog(text), std::chrono::system_clock::now(), ++s.written};
    if (s.sinks.empty()) {
        if (level >= LogLevel::Info) std::fprintf(stderr, "[%s] %s\n", ToString(level), line.text.c_str());
        return;
    }
    for (auto& sink : s.sinks) sink->Write(line);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Matches by pointer, removing every entry for that sink; one that was not installed changes
    // nothing.
    s.sinks.erase(std::remove(s.sinks.begin(), s.sinks.end(), sink), s.sinks.end());
}

void Log::ClearSinks() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.clear();
}

}  // namespace vel
