// The "Game" scene as the program builds it (headless device, every game
// scene, the generated assets): the pictures it keeps on the device stay
// under a stated budget when it opens and after a message of 94 characters.
// Texture memory is counted by the device (bytes at four a pixel), so the
// bound is exact, not a timing.

#include <gtest/gtest.h>

#ifdef VELUMBRA_HAS_VELUMBRA_GAME
#include "HeadlessGameScreen.h"
#include "game/editor/GameController.h"

namespace {

// The budget for the Game screen's pictures and render targets. Measured:
// 34.5 MiB open (153 pictures: the flowers of the keyboard's first page only,
// the others wait for their page; the stage's capture target among them)
// and 36.8 MiB after 94 characters on every page (253).
constexpr size_t kGameTextureBudget = size_t(40) << 20;

TEST(GameTextureMemory, StaysUnderItsBudgetOpenAndAfterAMessage) {
    std::string why;
    auto game = HeadlessGameScreen::Open("texmem", &why);
    if (!game) GTEST_SKIP() << why;
    ASSERT_TRUE(game->Started());
    vel::Engine& engine = game->engine();
    vel::SdlRenderDevice* sdl = &game->device();
    engine.Run(60);
    const auto open = sdl->liveTextures();
    EXPECT_LE(open.bytes, kGameTextureBudget) << open.count << " pictures";

    const auto keys = game->CharacterKeys(/*everyPage=*/false);
    ASSERT_FALSE(keys.empty());
    for (int i = 0; i < 94; ++i) {
        keys[size_t(i) % keys.size()]->AddLetter();
        engine.Step();
    }
    engine.Run(90);
    ASSERT_EQ(GameController::Instance()->MessageLength(), 94);
    const auto typed = sdl->liveTextures();
    EXPECT_LE(typed.bytes, kGameTextureBudget) << typed.count << " pictures";
    EXPECT_GT(typed.count, 0);
}

}  // namespace
#endif
