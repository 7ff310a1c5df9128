// The velumbra command line: GNU style options into AppOptions.

#include <gtest/gtest.h>

#include "engine/automation/CommandLine.h"

using namespace vel;
using Action = CommandLineResult::Action;

namespace {

// Lets a test write its arguments as a braced list. The views are copied into a vector that lives
// until Parse returns, and the literals behind them outlive the test.
CommandLineResult ParseArgs(std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> v(args);
    return CommandLine::Parse(v);
}

// The list holds no program name, so a caller must drop argv[0] first: a bare word is refused as
// an unexpected argument.
TEST(CommandLine, NoArguments_RunWindowedAtThePhoneSize) {
    const auto r = ParseArgs({});
    ASSERT_EQ(r.action, Action::Run);
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.width, 1080);
    EXPECT_EQ(r.options.height, 1920);
    EXPECT_EQ(r.options.ads, AdsMode::Fill);
    // Three states are kept apart: on, off and not given. An empty optional means no switch was
    // passed, which a plain bool could not say.
    EXPECT_FALSE(r.options.network.has_value()) << "no switch: the machine decides";
    EXPECT_EQ(r.options.cameras, (std::vector<std::string>{"front", "back"}));
    EXPECT_TRUE(r.options.permissionsGranted);
}

TEST(CommandLine, EveryOption_WithSeparateOrAttachedValues) {
    // Mixes `--name value` with `--name=value`, since both forms must give the same result. The
    // switches without a value sit next to other options, so one that swallowed its neighbour
    // would show up in the checks below.
    const auto r = ParseArgs({"--headless",
                              "--size",
                              "720x1280",
                              "--data-dir=/tmp/d",
                              "--pictures-dir",
                              "/tmp/p",
                              "--scene",
                              "Demo",
                              "--script=s.txt",
                              "--log",
                              "l.txt",
                              "--remote-config",
                              "rc.json",
                              "--ads",
                              "nofill",
                              "--network=off",
                              "--cameras",
                              "back",
                              "--permissions",
                              "deny",
                              "--software-renderer"});
    ASSERT_EQ(r.action, Action::Run) << r.error;
    const AppOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.picturesDir, "/tmp/p");
    EXPECT_EQ(o.scene, "Demo");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.logFile, "l.txt");
    EXPECT_EQ(o.remoteConfig, "rc.json");
    EXPECT_EQ(o.ads, AdsMode::NoFill);
    // Compared with a filled optional on purpose: an optional holding false still counts as true
    // in a condition, so a plain truth check would not tell off from on.
    EXPECT_EQ(o.network, std::optional<bool>(false));
    EXPECT_EQ(o.cameras, (std::vector<std::string>{"back"}));
    EXPECT_FALSE(o.permissionsGranted);
    EXPECT_TRUE(o.softwareRenderer);
}

TEST(CommandLine, CameraLists) {
    // `none` empties the list, whereas leaving the option out keeps both cameras.
    EXPECT_TRUE(ParseArgs({"--cameras", "none"}).options.cameras.empty());
    EXPECT_EQ(ParseArgs({"--cameras", "front,back"}).options.cameras, (std::vector<std::string>{"front", "back"}));
    EXPECT_EQ(ParseArgs({"--ads", "fail"}).options.ads, AdsMode::Fail);
}

TEST(CommandLine, HelpAndVersion_WinOverEverythingElse) {
    // Help is asked for after another valid option and still decides the action, so its place in
    // the line does not matter.
    EXPECT_EQ(ParseArgs({"--headless", "--help"}).action, Action::Help);
    EXPECT_EQ(ParseArgs({"-h"}).action, Action::Help);
    EXPECT_EQ(ParseArgs({"--version"}).action, Action::Version);
    EXPECT_EQ(ParseArgs({"-V"}).action, Action::Version);
    const std::string help = CommandLine::Help();
    // The names are listed by hand: a new option is checked against the help text once it is added
    // here.
    for (const char* opt : {"--headless", "--size", "--data-dir", "--pictures-dir", "--scene", "--script", "--log",
                            "--remote-config", "--ads", "--network", "--cameras", "--permissions"})
        EXPECT_NE(help.find(opt), std::string::npos) << opt;
}

TEST(CommandLine, Mistakes_AreErrorsWithAGnuStyleMessage) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // Messages quote the whole value, as with 'back,back', not the part that failed. A value can
    // have the right form and still be refused: 0x100 reads as width 0, and 99999x10 is too wide.
    // `--scene=` counts as an empty value, while `--size` at the end counts as a missing one.
    // After `--` a word is positional, and no positional argument is accepted.
    const Case cases[] = {
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"--size"}, "option '--size' requires an argument"},
        {{"--size", "big"}, "invalid argument 'big' for '--size'"},
        {{"--size", "0x100"}, "invalid argument '0x100' for '--size'"},
        {{"--size", "100x"}, "invalid argument '100x' for '--size'"},
        {{"--size=99999x10"}, "invalid argument '99999x10' for '--size'"},
        {{"--ads", "maybe"}, "invalid argument 'maybe' for '--ads'"},
        {{"--network", "1"}, "invalid argument '1' for '--network'"},
        {{"--cameras", "side"}, "invalid argument 'side' for '--cameras'"},
        {{"--cameras", "back,back"}, "invalid argument 'back,back' for '--cameras'"},
        {{"--cameras", "front,"}, "invalid argument 'front,' for '--cameras'"},
        {{"--permissions", "yes"}, "invalid argument 'yes' for '--permissions'"},
        {{"--scene="}, "invalid argument '' for '--scene'"},
        {{"--headless=yes"}, "option '--headless' doesn't allow an argument"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--", "extra"}, "unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        const auto r = CommandLine::Parse(c.args);
        EXPECT_EQ(r.action, Action::Error) << c.error;
        EXPECT_EQ(r.error, c.error);
    }
}

}  // namespace
