// render and list are not the player's launches: without --data-dir they run
// on a private data folder of their own, removed when they end; plain play
// and a given --data-dir keep the folder asked for.

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "app/GameCommands.h"
#include "engine/automation/CommandLine.h"

namespace {

struct FolderCase {
    std::vector<std::string_view> args;
    bool privateFolder;
    const char* dataDir;  // what the run uses when no private folder is made ("" the platform's default)
};
class CommandData : public ::testing::TestWithParam<FolderCase> {};

TEST_P(CommandData, OnlyRenderAndListWithoutADataDirGetAPrivateFolder) {
    const FolderCase& c = GetParam();
    const auto parsed = vel::CommandLine::Parse(c.args, GameCommandList());
    ASSERT_EQ(parsed.action, vel::CommandLineResult::Action::Run) << parsed.error;
    std::filesystem::path made;
    {
        const CommandDataFolder folder(parsed);
        ASSERT_TRUE(folder.ok());
        made = folder.path();
        const vel::AppOptions options = GameCommandOptions(parsed, folder);
        EXPECT_EQ(!made.empty(), c.privateFolder);
        if (c.privateFolder) {
            EXPECT_TRUE(std::filesystem::is_directory(made));
            EXPECT_TRUE(std::filesystem::is_empty(made));
            EXPECT_EQ(options.dataDir, made);
        } else {
            EXPECT_EQ(options.dataDir, std::filesystem::path(c.dataDir));
        }
        if (c.privateFolder) {
            std::filesystem::create_directories(made / "left" / "behind");  // what a run leaves
        }
    }
    if (c.privateFolder) {
        EXPECT_FALSE(std::filesystem::exists(made)) << "the private folder outlives its run";
    }
}
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CommandData,
    ::testing::Values(FolderCase{{"render", "--text", "Hi", "--out", "x.png"}, true, ""},
                      FolderCase{{"list"}, true, ""},
                      FolderCase{{"render", "--text", "Hi", "--out", "x.png", "--data-dir", "mine"}, false, "mine"},
                      FolderCase{{"list", "--data-dir", "mine"}, false, "mine"}, FolderCase{{"--headless"}, false, ""},
                      FolderCase{{"--data-dir", "mine"}, false, "mine"}));

}  // namespace
