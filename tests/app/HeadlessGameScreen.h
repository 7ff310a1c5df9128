#pragma once
// HeadlessGameScreen: the "Game" scene as the program builds it, for tests
// that measure what the whole screen does (texture memory, draw batches):
// a headless SDL render device, null audio, the platform services and every
// game scene over the generated assets, in a data folder of the process's own
// that goes with the object. The clock is the engine's fixed one.
//
//   std::string why;
//   auto game = HeadlessGameScreen::Open("batches", &why);
//   if (!game) GTEST_SKIP() << why;        // no assets or no SDL device here
//   ASSERT_TRUE(game->Started());          // the editor came up
//   for (auto* key : game->CharacterKeys(true)) key->AddLetter();

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/PlatformSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/automation/CommandLine.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/SimulationHooks.h"
#include "engine/render/RenderSystem.h"
#include "game/editor/GameController.h"
#include "game/editor/KeyboardButtonController.h"
#include "game/scenes/GameScenes.h"

class HeadlessGameScreen {
  public:
    // The screen opened, or null with `why` when this machine cannot show it.
    static std::unique_ptr<HeadlessGameScreen> Open(const std::string& name, std::string* why) {
        const char* assets = std::getenv("VELUMBRA_ASSETS");
        if (!assets || !std::filesystem::is_directory(assets)) {
            *why = "no generated assets (VELUMBRA_ASSETS)";
            return nullptr;
        }
        auto screen = std::unique_ptr<HeadlessGameScreen>(new HeadlessGameScreen(name, assets));
        if (!screen->device_) {
            *why = "no SDL render device";
            return nullptr;
        }
        screen->Start();
        return screen;
    }

    ~HeadlessGameScreen() {
        engine_->SendAppQuit();
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Whether the editor's controller came up within 600 frames.
    bool Started() const { return started_; }
    vel::Engine& engine() { return *engine_; }
    vel::RenderSystem& render() { return *render_; }
    vel::SdlRenderDevice& device() { return *device_; }

    // The character keys (not shift, delete, space, ...): of the page shown,
    // or of every keyboard page with `everyPage`.
    std::vector<KeyboardButtonController*> CharacterKeys(bool everyPage) {
        std::vector<KeyboardButtonController*> keys;
        auto take = [&keys](KeyboardButtonController* k) {
            if (k && !k->IsFixedKey() && k->objectData) keys.push_back(k);
        };
        if (!everyPage) {
            engine_->ForEachActiveNode([&](vel::Node& n) { take(n.GetComponent<KeyboardButtonController>()); });
            return keys;
        }
        for (vel::Scene* scene : engine_->scenes().loadedScenes())
            for (vel::Node* root : scene->roots())
                for (auto* k : root->GetComponentsInChildren<KeyboardButtonController>(true)) take(k);
        return keys;
    }

  private:
    HeadlessGameScreen(const std::string& name, const char* assets)
        : dir_(std::filesystem::temp_directory_path() / ("velumbra-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "pictures");
        vel::EngineConfig config;
        config.dataDir = dir_ / "data";
        config.assetsDir = assets;
        engine_ = std::make_unique<vel::Engine>(config);
        vel::SdlDeviceOptions video;
        video.headless = true;
        auto device = vel::SdlRenderDevice::Create(video);
        if (!device) return;
        device_ = device.get();
        render_ = &engine_->SetService(std::make_unique<vel::RenderSystem>(std::move(device)));
    }

    void Start() {
        vel::Engine& engine = *engine_;
        engine.SetService(std::make_unique<vel::AudioSystem>(engine, std::make_unique<vel::NullAudioDevice>()));
        engine.SetService(std::make_unique<vel::SimulationHooks>());
        vel::AppOptions options;
        options.headless = true;
        options.dataDir = dir_ / "data";
        options.picturesDir = dir_ / "pictures";
        InstallPlatformServices(engine, options);
        RegisterGameScenes(engine, options);
        engine.scenes().Load("Game");
        started_ = engine.StepUntil([] { return GameController::HasInstance(); }, 600);
    }

    std::filesystem::path dir_;
    std::unique_ptr<vel::Engine> engine_;
    vel::SdlRenderDevice* device_ = nullptr;
    vel::RenderSystem* render_ = nullptr;
    bool started_ = false;
};
