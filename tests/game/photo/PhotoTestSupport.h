#pragma once
// Shared by the photo tests: a fresh engine on the fixed clock with its data
// in a private folder, the platform's test doubles, and — for the tests that
// draw — a small headless drawing device.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <optional>

#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/platform/DesktopGallerySaver.h"
#include "engine/platform/DesktopPermissions.h"
#include "engine/platform/TestPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "game/GameTestSupport.h"

namespace phototest {

// The engine and the platform doubles; `render` only when asked for and a
// headless device can be had.
struct World {
    gametest::TempDir data;
    std::unique_ptr<vel::Engine> engine;
    std::optional<vel::platform::TestPlatform> fakes;
    vel::RenderSystem* render = nullptr;

    explicit World(bool withDevice = false, int width = 108, int height = 192) {
        vel::SortingLayers::Reset();
        engine = std::make_unique<vel::Engine>(gametest::ConfigWithData(data / "data", gametest::GeneratedAssets()));
        engine->app().screenWidth = width;
        engine->app().screenHeight = height;
        fakes.emplace(vel::platform::InstallTestPlatform(*engine, data / "data", data / "pictures"));
        if (!withDevice) return;
        vel::SdlDeviceOptions o;
        o.width = width;
        o.height = height;
        o.headless = true;
        o.software = true;
        auto device = vel::SdlRenderDevice::Create(o);
        if (device) render = &engine->SetService(std::make_unique<vel::RenderSystem>(std::move(device)));
    }

    vel::platform::TestPlatform& platform() { return *fakes; }
    // Replaces the platform doubles with the desktop gallery on a real
    // pictures folder (permissions granted), for tests of files on disk.
    void UseDesktopGallery(const std::filesystem::path& pictures) {
        vel::platform::Platform::Services services;
        services.app = std::make_unique<vel::platform::AppInfo>(data / "data", pictures);
        services.permissions =
            std::make_unique<vel::platform::DesktopPermissions>(vel::platform::PermissionMode::Grant);
        services.gallery = std::make_unique<vel::platform::DesktopGallerySaver>(*services.permissions, pictures);
        services.cameras = std::make_unique<vel::platform::TestCameras>();
        services.network = std::make_unique<vel::platform::TestNetwork>();
        services.bridge = std::make_unique<vel::platform::TestAndroidBridge>();
        vel::platform::Platform::Install(*engine, std::move(services));
        fakes.reset();
    }
    void Step(int frames = 1) { engine->Run(frames); }
    // Steps until the condition holds: at most `frames` frames when given;
    // without a count it waits for other threads (picture writes and decodes),
    // up to a minute of wall time, however slow a loaded machine runs them.
    // Each frame is followed by a short pause so those threads get the CPU.
    bool StepUntil(const std::function<bool()>& condition, int frames = 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; frames > 0 ? i < frames : std::chrono::steady_clock::now() < deadline; ++i) {
            if (condition()) return true;
            engine->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
};

// A plain picture of one colour as a sprite (needs a device).
inline std::shared_ptr<vel::Sprite> SolidSprite(vel::RenderDevice& device, int w, int h, vel::Color c,
                                                float pixelsPerUnit = 100) {
    vel::Image img = vel::Image::Blank(w, h, 4);
    for (size_t i = 0; i < img.pixels.size(); i += 4) {
        img.pixels[i] = static_cast<uint8_t>(c.r * 255);
        img.pixels[i + 1] = static_cast<uint8_t>(c.g * 255);
        img.pixels[i + 2] = static_cast<uint8_t>(c.b * 255);
        img.pixels[i + 3] = static_cast<uint8_t>(c.a * 255);
    }
    return vel::Sprite::Create(device.CreateTexture(img, "Solid"), {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace phototest
