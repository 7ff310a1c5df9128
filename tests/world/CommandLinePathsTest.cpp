// Paths given on the command line that would name another file than the one
// written: a NUL byte anywhere refuses the option.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/automation/CommandLine.h"

using namespace vel;
using namespace std::string_view_literals;

namespace {

TEST(CommandLinePaths, ANulByteInAnyValueIsRefused) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // The sv suffix keeps the full length of the literal, so the NUL and what follows it reach the
    // parser. Without it the view would end at the NUL, and the first value would arrive as a
    // plain "a.txt".
    const Case cases[] = {
        {{"--script", "a.txt\0.png"sv}, "option '--script' has a NUL byte in its argument"},
        {{"--script=a\0b"sv}, "option '--script' has a NUL byte in its argument"},
        {{"--data-dir", "\0"sv}, "option '--data-dir' has a NUL byte in its argument"},
        {{"--log", "x\0"sv}, "option '--log' has a NUL byte in its argument"},
        {{"--remote-config", "r\0.json"sv}, "option '--remote-config' has a NUL byte in its argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const auto r = CommandLine::Parse(c.args);
        EXPECT_EQ(r.action, CommandLineResult::Action::Error);
        EXPECT_EQ(r.error, c.error);
    }
    // The same option with an ordinary path parses to Run, which ties the refusals above to the
    // NUL byte and not to the option.
    EXPECT_EQ(CommandLine::Parse(std::vector<std::string_view>{"--script", "a.txt"}).action,
              CommandLineResult::Action::Run);
}

}  // namespace
