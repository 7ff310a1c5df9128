#pragma once
// Shared set-up of the UI tests: a fresh engine per test on the fixed clock,
// an optional headless SDL device for pixel tests, builders for canvases and
// widgets, and pointer gestures fed through Input and stepped frame by frame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "common/PixelChecks.h"

namespace uitest {

using namespace vel;
using namespace vel::ui;

using veltest::Box;
using veltest::FindColor;
using veltest::PixelAt;
using veltest::Rgb;
// UI pictures are filtered and anti-aliased: a slightly wider tolerance.
inline bool NearUi(Rgb a, Rgb b, int tol = 8) { return veltest::Near(a, b, tol); }
inline vel::Image Solid(int w, int h, Rgb c, int a = 255) { return veltest::SolidImage(w, h, c, a); }

// An engine, and with `withDevice` a headless SDL device — the accelerated
// one the game uses headless (it falls back to SDL's software renderer where
// there is no EGL); pixel checks allow a pixel for rasteriser differences.
class UiFixture {
  public:
    explicit UiFixture(bool withDevice = false, int w = 1080, int h = 1920) {
        SortingLayers::Reset();
        engine = std::make_unique<Engine>();
        engine->app().screenWidth = w;
        engine->app().screenHeight = h;
        if (withDevice) {
            SdlDeviceOptions o;
            o.width = w;
            o.height = h;
            o.headless = true;
            if (auto dev = SdlRenderDevice::Create(o)) {
                device = dev.get();
                render = &engine->SetService(std::make_unique<RenderSystem>(std::move(dev)));
            }
        }
    }
    ~UiFixture() {
        engine.reset();
        SortingLayers::Reset();
    }

    // An overlay canvas (1 canvas unit = 1 screen pixel unless scaled).
    Canvas* AddCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        Node* n = Node::Create(name);
        auto* c = n->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }
    // A child rect of `parent` at anchored position `pos` (from the parent's centre), size `size`.
    static RectTransform* AddRect(Node* parent, const char* name, Vec2 pos, Vec2 size) {
        Node* n = Node::Create(name, parent);
        auto* rt = n->AddComponent<RectTransform>();
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        return rt;
    }
    static ui::Image* AddImage(Node* parent, const char* name, Vec2 pos, Vec2 size, Color c = Color::White()) {
        auto* rt = AddRect(parent, name, pos, size);
        auto* img = rt->node().AddComponent<ui::Image>();
        img->SetColor(c);
        return img;
    }
    // A button with a white image; counts its clicks into *clicks.
    static Button* AddButton(Node* parent, const char* name, Vec2 pos, Vec2 size, int* clicks) {
        ui::Image* img = AddImage(parent, name, pos, size);
        auto* b = img->node().AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    // Gestures in screen pixels (origin bottom-left), one frame per event.
    void Down(Vec2 p) {
        Input::Get().PointerDown(p);
        engine->Step();
    }
    void MoveTo(Vec2 p) {
        Input::Get().PointerMove(p);
        engine->Step();
    }
    void Up(Vec2 p) {
        Input::Get().PointerUp(p);
        engine->Step();
    }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
    // Down at `from`, `steps` moves evenly to `to` (one frame each), up at `to`.
    void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
        Down(from);
        for (int i = 1; i <= steps; ++i) MoveTo(Lerp(from, to, float(i) / float(steps)));
        if (release) Up(to);
    }
    vel::Image Frame() {
        engine->Step();
        return render->Screenshot();
    }

    std::unique_ptr<Engine> engine;
    SdlRenderDevice* device = nullptr;
    RenderSystem* render = nullptr;
};

}  // namespace uitest
