// The "Game" scene as the program builds it, with 1,000 flowers on the stage:
// the frame's geometry calls, as the device counts them, stay under a bound.
// Flowers of one theme and keyboard page are rects of one atlas, so a run of
// them in the drawing order is one call; the UI joins its keys' cards and
// flowers into one call each. The count is exact (no timing): the runtime
// steps its fixed clock.

#include <gtest/gtest.h>

#ifdef VELUMBRA_HAS_VELUMBRA_GAME
#include "HeadlessGameScreen.h"
#include "engine/render/RenderSystem.h"
#include "game/editor/GameController.h"

namespace {

// Measured: 88 at 1,000 flowers typed on every page in turn (before the
// atlases: 1,162, about one a flower): about 45 are the UI's labels (one
// texture each) and about 40 the flowers, whose atlas changes each time the
// typing moves between the letters and the signs.
constexpr int kBatchBound = 100;

TEST(GameBatches, AThousandFlowersDrawInFewBatches) {
    std::string why;
    auto game = HeadlessGameScreen::Open("batches", &why);
    if (!game) GTEST_SKIP() << why;
    ASSERT_TRUE(game->Started());
    vel::Engine& engine = game->engine();
    vel::RenderSystem& rs = game->render();
    engine.Run(30);
    const int empty = rs.lastFrame().batches;

    // Every character key, of every page, in turn: letters, digits and marks mixed.
    const auto keys = game->CharacterKeys(/*everyPage=*/true);
    ASSERT_FALSE(keys.empty());
    for (int i = 0; i < 1000; ++i) {
        keys[size_t(i) % keys.size()]->AddLetter();
        if (i % 50 == 49) engine.Step();
    }
    engine.Run(90);
    ASSERT_EQ(GameController::Instance()->listSpawnedObject.size(), 1001u);  // the flowers and the wrapper
    const vel::RenderStats frame = rs.lastFrame();
    EXPECT_GE(frame.renderables, 1000);
    EXPECT_GT(empty, 0);
    EXPECT_LE(frame.batches, kBatchBound) << "the empty stage took " << empty;
}

}  // namespace
#endif
