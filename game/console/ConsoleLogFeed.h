#pragma once
// ConsoleLogFeed: the in-memory ring of the program's log that the debug
// console reads. Installed once, as early as the game's set-up runs, so the
// console shows the start-up lines too; every later call hands out the same
// ring.

#include <cstddef>
#include <memory>

#include "engine/core/Log.h"

class ConsoleLogFeed {
  public:
    static constexpr size_t kCapacity = 2000;
    // The ring, added to the log's sinks on the first call.
    static std::shared_ptr<vel::RingLogSink> Install();
    // The ring when installed; null before.
    static std::shared_ptr<vel::RingLogSink> Ring();
};
