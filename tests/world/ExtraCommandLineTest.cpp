// A command a program adds to the command line (ExtraCommand): chosen only
// by the first argument, its options read with the general ones and refused
// without it, its required and invalid values refused with the GNU-style
// message, and its lines in --help.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/automation/CommandLine.h"

using namespace vel;
using Action = CommandLineResult::Action;

namespace {

// Two commands for the tests: stamp has options of each kind, and bare has only a name, with no
// usage, help or options.
std::vector<ExtraCommand> StampCommands() {
    ExtraCommand stamp;
    stamp.name = "stamp";
    stamp.usage = " --name NAME [--count N] [OPTION]...";
    stamp.help = "stamp prints NAME N times.\n  --name NAME   what to print\n";
    // Each option has a name, a check of its value and a required flag. --name must be given and
    // not be empty, --count may be left out but takes only 1 or 2, and --note has a null check.
    stamp.options = {{"--name", [](std::string_view v) { return !v.empty(); }, true},
                     {"--count", [](std::string_view v) { return v == "1" || v == "2"; }},
                     {"--note", nullptr}};
    ExtraCommand bare;
    bare.name = "bare";
    return {stamp, bare};
}

CommandLineResult ParseWithExtras(std::initializer_list<std::string_view> args) {
    // Static, so the list is built on the first call and shared by the later ones.
    static const std::vector<ExtraCommand> commands = StampCommands();
    std::vector<std::string_view> v(args);
    return CommandLine::Parse(v, commands);
}

}  // namespace

TEST(ExtraCommandLine, TheFirstArgumentChoosesTheCommandWhoseValuesAreKeptByOptionName) {
    // Mixes the two ways to give a value, joined with '=' and as the next argument. Both --count
    // values pass the check, so the second simply replaces the first, and --note= stays in the map
    // with an empty value instead of being dropped.
    const auto r =
        ParseWithExtras({"stamp", "--name=Rose", "--size", "720x1280", "--count", "1", "--count", "2", "--note="});
    ASSERT_EQ(r.action, Action::Run) << r.error;
    EXPECT_EQ(r.command, "stamp");
    EXPECT_EQ(r.values,
              (std::map<std::string, std::string, std::less<>>{{"--name", "Rose"}, {"--count", "2"}, {"--note", ""}}))
        << "the last value given wins; an option without a check takes any value";
    EXPECT_EQ(r.options.width, 720) << "the general options still work after a command";
    EXPECT_TRUE(r.options.headless) << "a command runs headless";

    const auto bare = ParseWithExtras({"bare"});
    ASSERT_EQ(bare.action, Action::Run) << bare.error;
    EXPECT_EQ(bare.command, "bare");
    EXPECT_TRUE(bare.values.empty());
    // With no command given the name is empty, and parsing goes on with the general options alone.
    const auto play = ParseWithExtras({"--headless"});
    EXPECT_EQ(play.command, "");
    EXPECT_TRUE(play.values.empty());
}

TEST(ExtraCommandLine, RefusesWhatIsMissingInvalidMisplacedOrUnknown) {
    struct Case {
        std::initializer_list<std::string_view> args;
        const char* error;
    };
    // A missing --name and an empty one are told apart: the first breaks the required rule, the
    // second fails the check. --name is unknown to bare and without a command, because it belongs
    // to stamp alone. After --headless the word stamp is no longer the first argument, so it does
    // not choose the command.
    const Case cases[] = {
        {{"stamp"}, "stamp: option '--name' is required"},
        {{"stamp", "--name", ""}, "invalid argument '' for '--name'"},
        {{"stamp", "--name", "A", "--count", "3"}, "invalid argument '3' for '--count'"},
        {{"stamp", "--name", "A", "--count"}, "option '--count' requires an argument"},
        {{"bare", "--name", "A"}, "unrecognized option '--name'"},
        {{"--name", "A"}, "unrecognized option '--name'"},
        {{"--headless", "stamp"}, "unexpected argument 'stamp'"},
        {{"stomp"}, "unexpected argument 'stomp'"},
    };
    for (const Case& c : cases) {
        const auto r = ParseWithExtras(c.args);
        EXPECT_EQ(r.action, Action::Error) << c.error;
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(ExtraCommandLine, HelpGivesEachCommandAUsageLineAndItsLinesBeforeTheGeneralOptions) {
    const std::vector<ExtraCommand> commands = StampCommands();
    const std::string help = CommandLine::Help("prog", commands);
    // rfind from position 0 can match only at the very start, so this tests that the help begins
    // with these lines. The usage text follows the name directly, which is why stamp's begins with
    // a space and bare's line ends after the name.
    EXPECT_EQ(help.rfind("Usage: prog [OPTION]...\n"
                         "  or:  prog stamp --name NAME [--count N] [OPTION]...\n"
                         "  or:  prog bare\n",
                         0),
              0u)
        << help;
    // The search text ends with one newline more than stamp's help does, so a blank line must
    // separate it from what follows.
    const size_t own = help.find("stamp prints NAME N times.\n  --name NAME   what to print\n\n");
    ASSERT_NE(own, std::string::npos) << help;
    EXPECT_LT(own, help.find("  --headless"));
    // Without extra commands the help still has the general options and does not mention stamp.
    const std::string plain = CommandLine::Help("prog");
    EXPECT_EQ(plain.find("stamp"), std::string::npos);
    EXPECT_NE(plain.find("  --headless"), std::string::npos);
}
