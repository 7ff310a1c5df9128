// PanelKit's layout in the screen plans' coordinates (reference pixels, origin
// top-left, y down): rows and columns space their items and refuse a layout
// whose items would overlap or crowd; PlaceBox and PlaceBand put a node on its
// box on the reference and keep it at its edge on other screen shapes.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PanelsTestSupport.h"
#include "engine/core/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/PanelKit.h"

namespace {

using PanelKit::Box;
using vel::Vec2;

std::string Show(const std::vector<Box>& boxes) {
    std::string s;
    for (const Box& b : boxes)
        s += "{" + std::to_string(b.x) + ", " + std::to_string(b.y) + ", " + std::to_string(b.w) + ", " +
             std::to_string(b.h) + "} ";
    return s;
}

TEST(PanelKitLayout, RowsAndColumnsSpaceTheirItems) {
    struct Case {
        const char* what;
        std::vector<Box> got, want;
    };
    const Vec2 round{120, 120};
    const std::vector<Case> cases = {
        // The game screen's left pair of round buttons on the bar's middle line.
        {"row from the left", PanelKit::Row(32, 94, {round, round}, 20), {{32, 34, 120, 120}, {172, 34, 120, 120}}},
        // Items of different heights share the middle line.
        {"row of mixed heights",
         PanelKit::Row(0, 100, {{100, 60}, {50, 100}}, 10),
         {{0, 70, 100, 60}, {110, 50, 50, 100}}},
        {"row to the right",
         PanelKit::RowToRight(1048, 94, {round, {240, 120}}, 10),
         {{678, 34, 120, 120}, {808, 34, 240, 120}}},
        // The result screen's row: 850 of buttons over 942, 46 between each.
        {"spread row",
         PanelKit::SpreadRow(75, 1017, 1655, {{300, 150}, {420, 150}, {130, 130}}),
         {{75, 1580, 300, 150}, {421, 1580, 420, 150}, {887, 1590, 130, 130}}},
        {"spread row of one is centred", PanelKit::SpreadRow(0, 1080, 960, {{600, 140}}), {{240, 890, 600, 140}}},
        {"spread row of none", PanelKit::SpreadRow(0, 1080, 960, {}), {}},
        // The settings card's four rows under its ribbon.
        {"column",
         PanelKit::Column(450, 198, {{780, 160}, {780, 160}, {700, 100}}, 24),
         {{60, 198, 780, 160}, {60, 382, 780, 160}, {100, 566, 700, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want) << Show(c.got);
        for (size_t i = 0; i + 1 < c.got.size(); ++i)
            for (size_t j = i + 1; j < c.got.size(); ++j) EXPECT_FALSE(c.got[i].Overlaps(c.got[j])) << i << " " << j;
    }
}

TEST(PanelKitLayout, ALayoutWhoseItemsWouldOverlapOrCrowdIsRefused) {
    struct Case {
        const char* what;
        void (*lay)();
    };
    const Case cases[] = {
        {"row with a negative gap",
         [] {
             PanelKit::Row(0, 0, {{100, 100}, {100, 100}}, -1);
         }},
        {"row to the right with a negative gap",
         [] {
             PanelKit::RowToRight(1080, 0, {{100, 100}, {100, 100}}, -5);
         }},
        {"column with a negative gap",
         [] {
             PanelKit::Column(540, 0, {{100, 100}, {100, 100}}, -0.5f);
         }},
        // Three buttons that leave 8 px between them: closer than the least gap.
        {"spread row that crowds",
         [] {
             PanelKit::SpreadRow(0, 916, 0, {{300, 150}, {300, 150}, {300, 150}});
         }},
        {"spread row wider than its span",
         [] {
             PanelKit::SpreadRow(0, 500, 0, {{300, 150}, {300, 150}}, 0);
         }},
        {"spread row of one wider than its span",
         [] {
             PanelKit::SpreadRow(0, 200, 0, {{300, 150}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(c.lay(), std::invalid_argument);
    }
    // The same crowded row passes when the caller allows 8 px.
    EXPECT_NO_THROW(PanelKit::SpreadRow(0, 916, 0, {{300, 150}, {300, 150}, {300, 150}}, 8));
}

TEST(PanelKitLayout, BoxesOverlapOnlyWhenTheyShareArea) {
    const Box a{100, 100, 100, 100};
    struct Case {
        Box b;
        bool overlaps;
    };
    const Case cases[] = {
        {{150, 150, 10, 10}, true},    // inside
        {{0, 0, 101, 101}, true},      // one pixel over the corner
        {{200, 100, 50, 100}, false},  // touching on the right
        {{100, 200, 100, 5}, false},   // touching below
        {{300, 300, 10, 10}, false},   // apart
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a.Overlaps(c.b), c.overlaps) << c.b.x << "," << c.b.y;
        EXPECT_EQ(c.b.Overlaps(a), c.overlaps) << c.b.x << "," << c.b.y;
    }
    EXPECT_EQ(Box::Around({540, 1250}, {640, 170}), (Box{220, 1165, 640, 170}));
}

// Screen pixels of a rect, top-left origin (the overlay canvas' world is the
// screen's pixels, y up).
vel::ui::Rect ScreenRectFromTop(vel::ui::RectTransform& rt, int screenHeight) {
    const auto c = rt.GetWorldCorners();
    const vel::ui::Rect r = vel::ui::Rect::MinMax(c[0], c[2]);
    return {r.x, float(screenHeight) - (r.y + r.height), r.width, r.height};
}

TEST(PanelKitLayout, APlacedBoxSitsOnItsReferencePixelsAndKeepsToItsEdgeOnEveryShape) {
    struct Shape {
        int w, h;
    };
    for (const Shape s : {Shape{1080, 1920}, Shape{720, 1280}, Shape{1080, 2400}, Shape{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        panelstest::World w;
        w.engine->app().screenWidth = s.w;
        w.engine->app().screenHeight = s.h;
        vel::ui::Canvas* canvas = nullptr;
        vel::ui::RectTransform *corner = nullptr, *bottom = nullptr, *middle = nullptr, *topBand = nullptr,
                               *bottomBand = nullptr, *inCard = nullptr;
        {
            vel::Engine::BuildScope scope;
            vel::Node* canvasNode = vel::Node::Create("LayoutCanvas");
            canvasNode->SetLayer(vel::Layers::IndexOf("UI"));
            canvas = canvasNode->AddComponent<vel::ui::Canvas>();
            canvasNode->AddComponent<vel::ui::CanvasScaler>();
            vel::Node* root = PanelKit::FrameRoot("LayoutFrame", canvasNode);
            corner =
                PanelKit::PlaceBox(PanelKit::UiNode("corner", root), {928, 40, 120, 120}, PanelKit::Keep::TopRight);
            bottom =
                PanelKit::PlaceBox(PanelKit::UiNode("bottom", root), {420, 1580, 420, 150}, PanelKit::Keep::Bottom);
            middle = PanelKit::PlaceBox(PanelKit::UiNode("middle", root), {390, 810, 300, 300});
            topBand = PanelKit::PlaceBand(PanelKit::UiNode("topBand", root), 0, 188, PanelKit::Keep::Top);
            bottomBand = PanelKit::PlaceBand(PanelKit::UiNode("bottomBand", root), 1160, 110);
            // A box inside a 900x600 card centred on the screen.
            vel::Node* card = PanelKit::UiNode("card", root);
            PanelKit::PlaceBox(card, Box::Around({540, 960}, {900, 600}));
            inCard = PanelKit::PlaceBox(PanelKit::UiNode("inCard", card), {70, 400, 360, 140}, PanelKit::Keep::Centre,
                                        {900, 600});
        }
        w.Step();
        canvas->UpdateLayout();
        const float f = vel::ui::CanvasScaler::ExpandFactor({float(s.w), float(s.h)});
        const float W = float(s.w), H = float(s.h);
        const auto c = ScreenRectFromTop(*corner, s.h), b = ScreenRectFromTop(*bottom, s.h),
                   m = ScreenRectFromTop(*middle, s.h), t = ScreenRectFromTop(*topBand, s.h),
                   bb = ScreenRectFromTop(*bottomBand, s.h), k = ScreenRectFromTop(*inCard, s.h);
        // 32 from the right edge and 40 from the top, as on the reference.
        EXPECT_NEAR(W - (c.x + c.width), 32 * f, 0.5f);
        EXPECT_NEAR(c.y, 40 * f, 0.5f);
        EXPECT_NEAR(c.width, 120 * f, 0.5f);
        // 190 above the bottom edge, its centre 90 right of the middle.
        EXPECT_NEAR(H - (b.y + b.height), 190 * f, 0.5f);
        EXPECT_NEAR(b.x + b.width / 2, W / 2 + 90 * f, 0.5f);
        // Kept to the centre.
        EXPECT_NEAR(m.x + m.width / 2, W / 2, 0.5f);
        EXPECT_NEAR(m.y + m.height / 2, H / 2, 0.5f);
        // Bands across the whole width, at their edges.
        EXPECT_NEAR(t.x, 0, 0.5f);
        EXPECT_NEAR(t.width, W, 0.5f);
        EXPECT_NEAR(t.y, 0, 0.5f);
        EXPECT_NEAR(t.height, 188 * f, 0.5f);
        EXPECT_NEAR(bb.width, W, 0.5f);
        EXPECT_NEAR(H - (bb.y + bb.height), (1920 - 1270) * f, 0.5f);
        // In the card: 70 from its left, 400 from its top.
        EXPECT_NEAR(k.x, W / 2 - 380 * f, 0.5f);
        EXPECT_NEAR(k.y, H / 2 + 100 * f, 0.5f);
        EXPECT_NEAR(k.width, 360 * f, 0.5f);
    }
}

}  // namespace
