// Reading the log ring incrementally: sequence numbers, time stamps and
// levels per line, "lines since n", and what a reader sees when the ring
// overflows or another thread writes meanwhile.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"

using namespace vel;

TEST(LogRing, LinesSinceGivesOnlyTheNewLinesWithLevelAndTime) {
    ScopedLogCapture capture;
    RingLogSink& ring = capture.ring();
    const auto before = std::chrono::system_clock::now();
    Log::Info("one");
    Log::Warning("two");
    // Sequence number of "two", the last line read so far. LinesSince returns lines with a higher
    // number, so the same value can be passed back without getting "two" again.
    const uint64_t seen = ring.lastSequence();
    Log::Error("three");
    Log::Info("four");
    const auto after = std::chrono::system_clock::now();

    // Sequence numbers start above 0, so 0 asks for everything the ring still holds.
    const auto all = ring.LinesSince(0);
    ASSERT_EQ(all.size(), 4u);
    for (size_t i = 1; i < all.size(); ++i) {
        EXPECT_EQ(all[i].sequence, all[i - 1].sequence + 1);
        EXPECT_GE(all[i].time, all[i - 1].time);
    }
    EXPECT_GE(all.front().time, before);
    EXPECT_LE(all.back().time, after);

    const auto fresh = ring.LinesSince(seen);
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[0].text, "three");
    EXPECT_EQ(fresh[0].level, LogLevel::Error);
    EXPECT_EQ(fresh[1].text, "four");
    EXPECT_EQ(fresh[1].level, LogLevel::Info);
    EXPECT_TRUE(ring.LinesSince(ring.lastSequence()).empty());
    // A cap gives the oldest new lines first; the reader comes back for the rest.
    const auto capped = ring.LinesSince(0, 3);
    ASSERT_EQ(capped.size(), 3u);
    EXPECT_EQ(capped.back().text, "three");
}

TEST(LogRing, OverflowDropsTheOldestAndShowsAsAGap) {
    // Room for three lines: after "a" to "e" only "c", "d" and "e" are left.
    auto ring = std::make_shared<RingLogSink>(3);
    Log::AddSink(ring);
    Log::Info("a");
    const uint64_t seen = ring->lastSequence();
    for (const char* t : {"b", "c", "d", "e"}) Log::Info(t);
    // The test's own shared pointer keeps the ring and its lines alive after the sink is removed.
    Log::RemoveSink(ring);

    const auto lines = ring->LinesSince(seen);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "c");
    // "b" would have had seen + 1, so "c" has seen + 2. Lost lines still use up their numbers, and
    // that is what makes the gap visible.
    EXPECT_GT(lines[0].sequence, seen + 1) << "the reader can tell that \"b\" was lost";
    EXPECT_EQ(lines[2].text, "e");
    EXPECT_EQ(ring->lastSequence(), lines[2].sequence);
}

// Write itself gives out the sequence numbers, so a ring that was never added to Log can be read
// in the same way.
TEST(LogRing, LinesWrittenStraightIntoTheRingKeepTheirOrder) {
    RingLogSink ring;
    ring.Write({LogLevel::Info, "x"});
    ring.Write({LogLevel::Error, "y"});
    const auto lines = ring.LinesSince(ring.LinesSince(0).front().sequence);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "y");
}

TEST(LogRing, ReaderPollingWhileAnotherThreadWritesMissesNothing) {
    // Far more room than the 5000 lines written, so overflow cannot drop any. The polling loop
    // below ends only when all of them have arrived.
    auto ring = std::make_shared<RingLogSink>(100000);
    Log::AddSink(ring);
    constexpr int kLines = 5000;
    std::thread writer([] {
        for (int i = 0; i < kLines; ++i) Log::Debug("line " + std::to_string(i));
    });
    std::vector<std::string> got;
    uint64_t last = 0;
    while (got.size() < size_t(kLines)) {
        for (const auto& l : ring->LinesSince(last)) {
            EXPECT_GT(l.sequence, last);
            // Moves on for every line, including those the next check filters out; otherwise the
            // next poll would return them again.
            last = l.sequence;
            if (l.text.rfind("line ", 0) == 0) got.push_back(l.text);
        }
        if (got.size() < size_t(kLines)) std::this_thread::yield();
    }
    // The thread has to be joined before its object is destroyed, and joining before RemoveSink
    // means that no write is still under way.
    writer.join();
    Log::RemoveSink(ring);
    // With a single writer the order of arrival must be the order of writing.
    for (int i = 0; i < kLines; ++i) ASSERT_EQ(got[size_t(i)], "line " + std::to_string(i));
}
