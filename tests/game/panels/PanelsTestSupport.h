#pragma once
// Shared by the panel tests: a fresh engine on the fixed clock with its data
// and pictures in a private folder, the desktop platform over those folders
// (its album is a real folder), the settings and player stores, and the
// panels' own registry host (the one the test scenes use).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "game/GameTestSupport.h"
#include "game/core/DataManager.h"
#include "game/core/SoundManager.h"
#include "game/scenes/MenuPanels.h"
#include "game/ui/FrameManager.h"

namespace panelstest {

// A texture that only has a size.
class SizedTexture : public vel::Texture {
  public:
    SizedTexture(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }

  private:
    int w_, h_;
};

struct World {
    gametest::TempDir folder;
    std::unique_ptr<vel::Engine> engine;
    SoundManager* sound = nullptr;
    DataManager* data = nullptr;
    FrameManager* frames = nullptr;

    explicit World(bool desktopPlatform = true) {
        engine = std::make_unique<vel::Engine>(gametest::ConfigWithData(folder / "data"));
        if (desktopPlatform) {
            vel::platform::PlatformOptions options;
            options.dataDir = folder / "data";
            options.picturesDir = folder / "pictures";
            options.cameras.clear();
            options.network = true;
            vel::platform::Platform::InstallDesktop(*engine, options);
        }
        vel::Engine::BuildScope scope;
        vel::Node* managers = vel::Node::Create("Managers");
        sound = vel::Node::Create("SoundManager", managers)->AddComponent<SoundManager>();
        data = vel::Node::Create("DataManager", managers)->AddComponent<DataManager>();
    }

    // The registry with every panel template; `first` shown at once.
    void Host(const vel::Template* first = nullptr) {
        vel::Node* canvas = MenuPanels::BuildPanelHost(MenuPanels::FrameTemplates(), first);
        frames = canvas->GetComponentInChildren<FrameManager>();
    }

    std::filesystem::path Album() const { return folder / "pictures" / "Velumbra"; }
    void Step(int frames = 1) { engine->Run(frames); }
    void Seconds(float s) { engine->Run(static_cast<int>(s * 60 + 0.5f)); }
};

}  // namespace panelstest
