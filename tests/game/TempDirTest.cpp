// The game tests' private folders: another run of the same test at the same
// time (another process: a second worktree, CI beside a developer) and a
// second folder in one test never touch this one's files.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "game/GameTestSupport.h"

namespace {

TEST(GameTempDir, AnotherRunOfTheSameTestAtOnceNeverTouchesThisOnesFiles) {
    gametest::TempDir mine;
    gametest::WriteText(mine / "save.json", "mine");
    const pid_t other = ::fork();
    ASSERT_NE(other, -1);
    if (other == 0) {
        // The same test in another process: its own folder, written and removed.
        bool separate = false;
        {
            gametest::TempDir theirs;
            separate = theirs.path() != mine.path();
            gametest::WriteText(theirs / "save.json", "theirs");
        }
        ::_exit(separate ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other run used this run's folder";
    ASSERT_TRUE(std::filesystem::exists(mine / "save.json")) << "the other run removed this run's files";
    EXPECT_EQ(gametest::ReadText(mine / "save.json"), "mine");

    gametest::TempDir second;
    EXPECT_NE(second.path(), mine.path());
    EXPECT_TRUE(std::filesystem::exists(mine / "save.json")) << "a second folder of the same test emptied the first";
}

}  // namespace
