// The game's render and list commands on the command line: their options,
// what they require, and their options refused outside them.

#include <gtest/gtest.h>

#include "engine/automation/CommandLine.h"
#include "game/desktop/GameCommandLine.h"

using namespace vel;
using Action = CommandLineResult::Action;

namespace {

// Takes the arguments without a program name in front: the first element is already the command,
// or an option when no command is meant. Passing the game's commands to the parser is what makes
// "render" and "list" known to it.
CommandLineResult ParseArgs(std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> v(args);
    return CommandLine::Parse(v, GameCommandLine::Commands());
}

}  // namespace

// Mixes the two ways of giving a value, "--name value" and "--name=value", and puts general
// options such as --size and --data-dir after the command's own, so one parse has to sort them
// into the command's request and the general options.
TEST(RenderCommandLine, TakesTheBouquetAndTheGeneralOptionsAndRunsHeadless) {
    const auto r = ParseArgs({"render", "--text", "Happy birthday", "--out=b.png", "--theme", "2", "--wrapper",
                              "Wrapper_3", "--bow=Bow_1", "--pot", "Pot_0", "--background", "Background_2", "--size",
                              "720x1280", "--data-dir", "/tmp/d"});
    ASSERT_EQ(r.action, Action::Run) << r.error;
    EXPECT_EQ(r.command, "render");
    const RenderRequest q = GameCommandLine::Request(r);
    EXPECT_EQ(q.text, "Happy birthday");
    EXPECT_EQ(q.out, "b.png");
    EXPECT_EQ(q.theme, 2);
    EXPECT_EQ(q.Pick("wrapper"), "Wrapper_3");
    EXPECT_EQ(q.Pick("bow"), "Bow_1");
    EXPECT_EQ(q.Pick("pot"), "Pot_0");
    EXPECT_EQ(q.Pick("background"), "Background_2");
    // The part of "720x1280" before the x.
    EXPECT_EQ(r.options.width, 720);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    // No --headless is among the arguments, so this comes from the render command itself.
    EXPECT_TRUE(r.options.headless);
    // No --scale was given, so 1 is the default here; written out as "--scale 1" it is refused, as
    // the next test shows.
    EXPECT_EQ(q.scale, 1) << "the screen's size unless asked";
    for (auto [text, scale] : {std::pair{"2", 2}, {"3", 3}}) {
        const auto sharp = ParseArgs({"render", "--text", "Hi", "--out", "x.png", "--scale", text});
        ASSERT_EQ(sharp.action, Action::Run) << sharp.error;
        EXPECT_EQ(GameCommandLine::Request(sharp).scale, scale);
    }

    // The option is present but its value is empty, which is a different error from leaving --text
    // out; both stop before anything is drawn.
    const auto plain = ParseArgs({"render", "--text", "", "--out", "x.png"});
    EXPECT_EQ(plain.action, Action::Error) << "an empty message makes no bouquet";
    const auto list = ParseArgs({"list"});
    EXPECT_EQ(list.action, Action::Run);
    EXPECT_EQ(list.command, "list");
    EXPECT_EQ(ParseArgs({}).command, "") << "no command: play";
}

// Compares whole error strings, so the wording is part of what is kept: a changed message needs a
// changed row here.
TEST(RenderCommandLine, RefusesWhatIsMissingMisplacedOrInvalid) {
    // Each row is brace-initialised in place, so the array behind its initializer_list lives as
    // long as the table. A Case filled from a temporary list and kept would be left pointing at
    // nothing.
    struct Case {
        std::initializer_list<std::string_view> args;
        const char* error;
    };
    // The rows fall into four groups: a required option left out, a value that is missing or
    // outside the accepted set, a render option used without render or with list, and a command
    // that is not the first argument.
    const Case cases[] = {
        {{"render", "--out", "x.png"}, "render: option '--text' is required"},
        {{"render", "--text", "Hi"}, "render: option '--out' is required"},
        {{"render", "--text", "Hi", "--out", "x.png", "--theme", "3"}, "invalid argument '3' for '--theme'"},
        {{"render", "--text", "Hi", "--out", "x.png", "--bow"}, "option '--bow' requires an argument"},
        {{"render", "--text", "Hi", "--out", "x.png", "--scale", "1"}, "invalid argument '1' for '--scale'"},
        {{"render", "--text", "Hi", "--out", "x.png", "--scale=4"}, "invalid argument '4' for '--scale'"},
        {{"render", "--text", "Hi", "--out", "x.png", "--scale", "3x"}, "invalid argument '3x' for '--scale'"},
        {{"--scale", "2"}, "unrecognized option '--scale'"},
        {{"--text", "Hi"}, "unrecognized option '--text'"},
        {{"list", "--wrapper", "Wrapper_0"}, "unrecognized option '--wrapper'"},
        {{"--headless", "render"}, "unexpected argument 'render'"},
    };
    for (const Case& c : cases) {
        const auto r = ParseArgs(c.args);
        EXPECT_EQ(r.action, Action::Error);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(RenderCommandLine, TheHelpShowsBothCommandsAndTheRenderOptions) {
    const std::string help = CommandLine::Help("velumbra", GameCommandLine::Commands());
    // A search backwards from position 0 can match at the very start or not at all, so a result of
    // 0 means that the help begins with exactly these usage lines.
    EXPECT_EQ(help.rfind("Usage: velumbra [OPTION]...\n"
                         "  or:  velumbra render --text TEXT --out FILE.png [RENDER OPTION]... [OPTION]...\n"
                         "  or:  velumbra render --bouquet FILE.json --out FILE.png [--scale 2|3] [OPTION]...\n"
                         "  or:  velumbra list [OPTION]...\n",
                         0),
              0u)
        << help;
    for (const char* opt : {"--text TEXT", "--out FILE.png", "--theme 1|2", "--scale 2|3", "--background ID"})
        EXPECT_NE(help.find(opt), std::string::npos) << opt;
    // Compares first occurrences. If "(see list)" were absent, find would give npos, the largest
    // value, and the check would fail as well.
    EXPECT_LT(help.find("(see list)"), help.find("--headless")) << "the commands' lines come before the general ones";
    EXPECT_EQ(CommandLine::Help().find("velumbra render"), std::string::npos)
        << "without the game's commands, none is listed";
}

// A bouquet file replaces --text as the source of the picture, so the parse succeeds without
// --text, while --out stays required and --scale still applies.
TEST(RenderCommandLine, ABouquetFileTakesThePlaceOfTheTextAndThePictures) {
    const auto r = ParseArgs({"render", "--bouquet", "b.json", "--out", "b.png", "--scale", "2"});
    ASSERT_EQ(r.action, Action::Run) << r.error;
    EXPECT_EQ(GameCommandLine::Request(r).bouquet, "b.json");
    EXPECT_EQ(GameCommandLine::Request(r).scale, 2);
    EXPECT_TRUE(r.options.headless);
    struct Case {
        std::initializer_list<std::string_view> args;
        const char* error;
    };
    // One message serves each kind of conflict, whichever of the two options comes first and
    // whichever way the value is written.
    const char* both = "render: option '--bouquet' cannot be used with '--text', '--theme' or a picture's id";
    const Case cases[] = {
        {{"render", "--bouquet", "b.json", "--text", "Hi", "--out", "x.png"}, both},
        {{"render", "--bouquet", "b.json", "--theme", "1", "--out", "x.png"}, both},
        {{"render", "--bouquet=b.json", "--bow", "Bow_0", "--out", "x.png"}, both},
        {{"render", "--background", "Background_1", "--bouquet", "b.json", "--out", "x.png"}, both},
        {{"render", "--bouquet", "", "--out", "x.png"}, "invalid argument '' for '--bouquet'"},
        {{"render", "--bouquet", "b.json"}, "render: option '--out' is required"},
        {{"--bouquet", "b.json"}, "unrecognized option '--bouquet'"},
    };
    // Uses EXPECT rather than ASSERT, so one wrong row does not hide the results of those after
    // it.
    for (const Case& c : cases) {
        const auto refused = ParseArgs(c.args);
        EXPECT_EQ(refused.action, Action::Error);
        EXPECT_EQ(refused.error, c.error);
    }
    EXPECT_NE(CommandLine::Help("velumbra", GameCommandLine::Commands()).find("--bouquet FILE.json"),
              std::string::npos);
}
