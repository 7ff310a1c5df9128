/*
 * Keeps one shared ring in a function-local static, which Install fills and Ring only reads.
 */
#include "game/console/ConsoleLogFeed.h"

namespace {
std::shared_ptr<vel::RingLogSink>& Slot() {
    // Built on first use, so static initialisers elsewhere can call in too.
    static std::shared_ptr<vel::RingLogSink> ring;
    return ring;
}
}  // namespace

std::shared_ptr<vel::RingLogSink> ConsoleLogFeed::Install() {
    auto& ring = Slot();
    if (!ring) {
        ring = std::make_shared<vel::RingLogSink>(kCapacity);
        vel::Log::AddSink(ring);
    }
    return ring;
}

std::shared_ptr<vel::RingLogSink> ConsoleLogFeed::Ring() { return Slot(); }
