// The "Game" scene as the program builds it (headless device, every game
// scene, the generated assets): the pictures it keeps on the device stay
// under a stated budget when it opens and after a message of 94 characters.
// Texture memory is counted by the device (bytes at four a pixel), so the
// bound is exact, not a timing.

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
#include "engine/render/RenderSystem.h"
#include "game/editor/GameController.h"
#include "game/editor/KeyboardButtonController.h"
#include "game/scenes/GameScenes.h"

namespace fs = std::filesystem;

namespace {

// The budget for the Game screen's pictures and render targets. Measured:
// 34.5 MiB open (153 pictures: the flowers of the keyboard's first page only,
// the others wait for their page; the stage's capture target among them)
// and 36.8 MiB after 94 characters on every page (253).
constexpr size_t kGameTextureBudget = size_t(40) << 20;

TEST(GameTextureMemory, StaysUnderItsBudgetOpenAndAfterAMessage) {
    const char* assets = std::getenv("VELUMBRA_ASSETS");
    if (!assets || !fs::is_directory(assets)) GTEST_SKIP() << "no generated assets (VELUMBRA_ASSETS)";
    const fs::path dir = fs::temp_directory_path() / ("velumbra-texmem-" + std::to_string(::getpid()));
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
        vel::SdlRenderDevice* sdl = device.get();
        engine.SetService(std::make_unique<vel::RenderSystem>(std::move(device)));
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
        engine.Run(60);
        const auto open = sdl->liveTextures();
        EXPECT_LE(open.bytes, kGameTextureBudget) << open.count << " pictures";

        std::vector<KeyboardButtonController*> keys;
        engine.ForEachActiveNode([&](vel::Node& n) {
            if (auto* k = n.GetComponent<KeyboardButtonController>(); k && !k->IsFixedKey() && k->objectData)
                keys.push_back(k);
        });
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
        engine.SendAppQuit();
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
#endif
