#pragma once
// Shared bits of the fuzz targets: a failed property aborts with a message
// (libFuzzer then keeps the input as a finding), and inputs as text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(cond, what)                                                               \
    do {                                                                                     \
        if (!(cond)) {                                                                       \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", what, __FILE__, __LINE__); \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

#include <memory>

#include "engine/core/Log.h"

// Log lines of refused inputs would drown libFuzzer's own output: every
// target drops them (installing any sink turns the stderr default off).
struct FuzzQuietLog {
    FuzzQuietLog() {
        struct Drop : vel::LogSink {
            void Write(const vel::LogLine&) override {}
        };
        vel::Log::AddSink(std::make_shared<Drop>());
    }
};
inline const FuzzQuietLog kFuzzQuietLog;
