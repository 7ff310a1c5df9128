// PanelKit::Pin: a node authored on the 1080x1920 reference keeps its place
// measured from the edge or corner it is pinned to, on any screen shape the
// canvases expand to.

#include <gtest/gtest.h>

#include "PanelsTestSupport.h"
#include "engine/core/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/PanelKit.h"

namespace {

struct PinShape {
    int w, h;
};

// Screen pixels of a rect (the overlay canvas' world is the screen's pixels).
vel::ui::Rect PinnedScreenRect(vel::ui::RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    return vel::ui::Rect::MinMax(c[0], c[2]);
}

TEST(PanelKitPin, APinnedNodeKeepsItsReferenceDistanceFromItsEdgeOnEveryShape) {
    for (const PinShape s : {PinShape{1080, 1920}, PinShape{720, 1280}, PinShape{1080, 2400}, PinShape{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        panelstest::World w;
        w.engine->app().screenWidth = s.w;
        w.engine->app().screenHeight = s.h;
        vel::ui::Canvas* canvas = nullptr;
        vel::ui::RectTransform *corner = nullptr, *bottom = nullptr, *middle = nullptr;
        {
            vel::Engine::BuildScope scope;
            vel::Node* canvasNode = vel::Node::Create("PinCanvas");
            canvasNode->SetLayer(vel::Layers::IndexOf("UI"));
            canvas = canvasNode->AddComponent<vel::ui::Canvas>();
            canvasNode->AddComponent<vel::ui::CanvasScaler>();
            vel::Node* root = PanelKit::FrameRoot("PinFrame", canvasNode);
            // The result screen's settings button and Save, and a centred card.
            corner = PanelKit::Place(PanelKit::UiNode("corner", root), {448, 860}, {120, 120});
            PanelKit::Pin(&corner->node(), {1, 1});
            bottom = PanelKit::Place(PanelKit::UiNode("bottom", root), {180, -695}, {420, 150});
            PanelKit::Pin(&bottom->node(), {0.5f, 0});
            middle = PanelKit::Place(PanelKit::UiNode("middle", root), {0, 98}, {300, 300});
        }
        w.Step();
        canvas->UpdateLayout();
        const float f = vel::ui::CanvasScaler::ExpandFactor({float(s.w), float(s.h)});
        const vel::ui::Rect c = PinnedScreenRect(*corner), b = PinnedScreenRect(*bottom), m = PinnedScreenRect(*middle);
        // 32 units from the right edge, 40 from the top, as on the reference.
        EXPECT_NEAR(float(s.w) - (c.x + c.width), 32 * f, 0.5f);
        EXPECT_NEAR(float(s.h) - (c.y + c.height), 40 * f, 0.5f);
        EXPECT_NEAR(c.width, 120 * f, 0.5f);
        // 190 units above the bottom edge, 180 right of the middle.
        EXPECT_NEAR(b.y, 190 * f, 0.5f);
        EXPECT_NEAR(b.x + b.width / 2, float(s.w) / 2 + 180 * f, 0.5f);
        // Not pinned: where it is from the screen's centre.
        EXPECT_NEAR(m.y + m.height / 2, float(s.h) / 2 + 98 * f, 0.5f);
    }
}

}  // namespace
