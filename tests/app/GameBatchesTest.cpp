// The "Game" scene as the program builds it, with 1,000 flowers on the stage:
// the frame's geometry calls, as the device counts them, stay under a bound.
// Flowers of one theme and keyboard page are rects of one atlas, so a run of
// them in the drawing order is one call; the UI joins its keys' cards and
// flowers into one call each. The count is exact (no timing): the runtime
// steps its fixed clock.

#include <gtest/gtest.h>

#ifdef VELUMBRA_HAS_VELUMBRA_GAME
#include <cstdlib>
#include <filesystem>

#include "app/PlatformSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/automation/CommandLine.h"
#include "engine/core/SimulationHooks.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "game/editor/GameController.h"
#include "game/editor/KeyboardButtonController.h"
#include "game/scenes/GameScenes.h"

namespace fs = std::filesystem;

namespace {

// Measured: 88 at 1,000 flowers typed on every page in turn (before the
// atlases: 1,162, about one a flower): about 45 are the UI's labels (one
// texture each) and about 40 the flowers, whose atlas changes each time the
// typing moves between the letters and the signs.
constexpr int kBatchBound = 100;

TEST(GameBatches, AThousandFlowersDrawInFewBatches) {
    const char* assets = std::getenv("VELUMBRA_ASSETS");
    if (!assets || !fs::is_directory(assets)) GTEST_SKIP() << "no generated assets (VELUMBRA_ASSETS)";
    const fs::path dir = fs::temp_directory_path() / ("velumbra-batches-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "pictures");
    {
        vel::EngineConfig config;
        config.dataDir = dir / "data";
        config.assetsDir = assets;
        vel::Engine engine(config);
        vel::SdlDeviceOptions video;
        video.headless = true;
        auto device = vel::SdlRenderDevice::Create(video);
        if (!device) GTEST_SKIP() << "no SDL render device";
        auto& rs = engine.SetService(std::make_unique<vel::RenderSystem>(std::move(device)));
        engine.SetService(std::make_unique<vel::AudioSystem>(engine, std::make_unique<vel::NullAudioDevice>()));
        engine.SetService(std::make_unique<vel::SimulationHooks>());
        vel::AppOptions options;
        options.headless = true;
        options.dataDir = config.dataDir;
        options.picturesDir = dir / "pictures";
        InstallPlatformServices(engine, options);
        RegisterGameScenes(engine, options);
        engine.scenes().Load("Game");
        ASSERT_TRUE(engine.StepUntil([] { return GameController::HasInstance(); }, 600));
        engine.Run(30);
        const int empty = rs.lastFrame().batches;

        // Every character key, of every page, in turn: letters, digits and marks mixed.
        std::vector<KeyboardButtonController*> keys;
        for (vel::Scene* scene : engine.scenes().loadedScenes())
            for (vel::Node* root : scene->roots())
                for (auto* k : root->GetComponentsInChildren<KeyboardButtonController>(true))
                    if (!k->IsFixedKey() && k->objectData) keys.push_back(k);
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
        engine.SendAppQuit();
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
#endif
