#pragma once
// A headless engine with a real SDL render device, and small picture helpers
// for the drawing tests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "common/PixelChecks.h"

namespace veltest {

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kWhite{255, 255, 255};

// Engine + RenderSystem on a small virtual screen. With `software`, SDL's
// software renderer is pinned (exact pixels); otherwise the headless default.
class RenderFixture {
  public:
    explicit RenderFixture(bool software = false, int w = 200, int h = 300) {
        vel::SortingLayers::Reset();
        engine = std::make_unique<vel::Engine>();
        vel::SdlDeviceOptions o;
        o.width = w;
        o.height = h;
        o.headless = true;
        o.software = software;
        auto dev = vel::SdlRenderDevice::Create(o);
        if (!dev) return;
        device = dev.get();
        render = &engine->SetService(std::make_unique<vel::RenderSystem>(std::move(dev)));
    }
    ~RenderFixture() {
        engine.reset();
        vel::SortingLayers::Reset();
    }
    bool ok() const { return render != nullptr; }

    // A camera on the screen: 1 world unit = 10 px (orthographic size = height / 20).
    vel::Camera* AddCamera(const char* name = "Main Camera", vel::Color clear = vel::Color::Black()) {
        vel::Node* n = vel::Node::Create(name);
        n->SetTag("MainCamera");
        auto* cam = n->AddComponent<vel::Camera>();
        cam->orthographicSize = float(device->screenHeight()) / 20.0f;
        cam->backgroundColor = clear;
        return cam;
    }
    std::shared_ptr<vel::Sprite> SolidSprite(Rgb c, int w = 20, int h = 20, float ppu = 10) {
        return vel::Sprite::Create(device->CreateTexture(SolidImage(w, h, c), "solid"), {0.5f, 0.5f}, ppu);
    }
    vel::SpriteRenderer* AddSprite(const char* name, std::shared_ptr<vel::Sprite> sprite, vel::Vec2 pos = {},
                                   vel::Node* parent = nullptr) {
        vel::Node* n = vel::Node::Create(name, parent);
        n->transform().SetLocalPosition({pos.x, pos.y, 0});
        auto* r = n->AddComponent<vel::SpriteRenderer>();
        r->sprite = std::move(sprite);
        return r;
    }
    vel::Image Frame() {
        engine->Step();
        return render->Screenshot();
    }

    std::unique_ptr<vel::Engine> engine;
    vel::SdlRenderDevice* device = nullptr;
    vel::RenderSystem* render = nullptr;
};

}  // namespace veltest
