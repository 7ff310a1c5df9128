// Bytes from outside input copied into a log line are escaped; readable text,
// Vietnamese included, stays as it is.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

TEST(LogEscape, OnlyBytesThatCouldHideOrForgeTextAreEscaped) {
    using namespace std::string_literals;
    struct Case {
        // A std::string and not a char pointer, because the "nul" case has a zero byte inside and
        // a pointer would end the text there.
        std::string text;
        std::string logged;
    };
    // Line feeds, tabs and valid UTF-8 pass unchanged. Other control bytes are escaped, and so is
    // each byte of a sequence that is not valid UTF-8: stray, cut short, overlong or a surrogate.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"[DATA] Read file damaged.\n <path>: a\tb", "[DATA] Read file damaged.\n <path>: a\tb"},
        {"Lưu ảnh thành công", "Lưu ảnh thành công"},
        {"emoji \xF0\x9F\x8C\xB8", "emoji \xF0\x9F\x8C\xB8"},
        {"bell\x07 escape\x1B[2J", "bell\\x07 escape\\x1b[2J"},
        {"carriage\rreturn", "carriage\\x0dreturn"},
        {"nul\0cut"s, "nul\\x00cut"},
        {"stray \xFF\xFE bytes", "stray \\xff\\xfe bytes"},
        {"cut \xE1\xBB", "cut \\xe1\\xbb"},
        {"overlong \xC0\xAF", "overlong \\xc0\\xaf"},
        {"surrogate \xED\xA0\x80", "surrogate \\xed\\xa0\\x80"},
        {"delete\x7F", "delete\\x7f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        EXPECT_EQ(vel::EscapedForLog(c.text), c.logged);
        vel::ScopedLogCapture log;
        // The raw text goes in here, so the ring can hold the escaped form only if logging itself
        // does the escaping.
        vel::Log::Error(c.text);
        EXPECT_TRUE(log.ring().Contains(c.logged)) << "every sink sees the escaped line";
    }
}

}  // namespace

// A file name is outside text: one with a newline or a tab cannot start a
// line of its own (or forge one) when it is logged.
TEST(LogEscape, APathStaysOnItsLine) {
    struct Case {
        std::string path;
        std::string logged;
    };
    const Case cases[] = {
        {"/p/Velumbra_1.png", "/p/Velumbra_1.png"},   {"/p/a\n[error] forged.png", "/p/a\\x0a[error] forged.png"},
        {"/p/tab\there.png", "/p/tab\\x09here.png"},  {"/p/ren\xe9.png", "/p/ren\\xe9.png"},
        {"/p/caf\xc3\xa9.png", "/p/caf\xc3\xa9.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vel::PathForLog(c.path), c.logged) << vel::EscapedForLog(c.path);
        EXPECT_EQ(vel::EscapedForLog(vel::PathForLog(c.path)), c.logged) << "unchanged when the log escapes it again";
    }
}
