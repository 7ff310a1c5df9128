// Anchor arithmetic, rect layout through a tree, canvas sizing and layout groups.

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "engine/core/Tween.h"

using namespace uitest;

namespace {

// Checks where UI rects end up, at two levels. A table first calls RectTransform::Place directly
// with one fixed parent rect, then the other tests build a canvas with nodes, change properties
// and read back sizes, world corners or version counters. The default screen is 1080 x 1920 with y
// pointing up, so centred elements sit around (540, 960). Some reads directly follow a change and
// expect the layout to be current, while sibling reordering and destruction get an engine step
// first. The last tests write positions straight to the transform, which layout must keep except
// on the canvas root.
struct PlaceCase {
    const char* name;
    // sizeDelta is added to the span between the anchors, so it is the full size when the anchors
    // coincide and an inset or outset when they are apart.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 wantPosition;  // pivot in the parent's space
    Rect wantRect;      // in the element's own space
};

// Parent rect: 400 x 200 with its pivot at the centre, i.e. x -200..200, y -100..100.
const Rect kParent{-200, -100, 400, 200};

// The pivot lands at the same fraction of the anchor area, plus anchoredPosition; the rect then
// starts at minus pivot times size. BottomHalf: the anchors span y -100..0, so the pivot is at
// -50, the height is 100 and the rect's y is -50. TopLeftPivotCentre: the anchor point (-200, 100)
// plus (40, -20) gives (-160, 80).
const PlaceCase kPlaceCases[] = {
    {"CentredFixed", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {0, 0}, {-50, -25, 100, 50}},
    {"CentredMoved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, -20}, {100, 50}, {30, -20}, {-50, -25, 100, 50}},
    {"FullStretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
    {"StretchInset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, {0, 0}, {-180, -90, 360, 180}},
    {"StretchShifted", {0, 0}, {1, 1}, {.5f, .5f}, {10, 0}, {-20, 0}, {10, 0}, {-190, -100, 380, 200}},
    {"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {80, 40}, {-200, 100}, {0, -40, 80, 40}},
    {"TopLeftPivotCentre", {0, 1}, {0, 1}, {.5f, .5f}, {40, -20}, {80, 40}, {-160, 80}, {-40, -20, 80, 40}},
    {"BottomRightCorner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {80, 40}, {190, -90}, {-80, 0, 80, 40}},
    {"TopStretchBar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 60}, {0, 100}, {-200, -60, 400, 60}},
    {"LeftStretchColumn", {0, 0}, {0, 1}, {0, .5f}, {0, 0}, {120, 0}, {-200, 0}, {0, -100, 120, 200}},
    {"BottomHalf", {0, 0}, {1, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {0, -50}, {-200, -50, 400, 100}},
    {"PivotBottomLeft", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {0, 0}, {0, 0, 100, 50}},
    {"PivotTopRight", {.5f, .5f}, {.5f, .5f}, {1, 1}, {0, 0}, {100, 50}, {0, 0}, {-100, -50, 100, 50}},
};

class PlaceTable : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTable, MatchesAnchorArithmetic) {
    const PlaceCase& c = GetParam();
    const RectPlacement p =
        RectTransform::Place(kParent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
    EXPECT_NEAR(p.localPosition.x, c.wantPosition.x, 1e-4f);
    EXPECT_NEAR(p.localPosition.y, c.wantPosition.y, 1e-4f);
    EXPECT_NEAR(p.rect.x, c.wantRect.x, 1e-4f);
    EXPECT_NEAR(p.rect.y, c.wantRect.y, 1e-4f);
    EXPECT_NEAR(p.rect.width, c.wantRect.width, 1e-4f);
    EXPECT_NEAR(p.rect.height, c.wantRect.height, 1e-4f);
}

// The generator turns each row's name into part of the test name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Anchors, PlaceTable, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// GoogleTest builds a new fixture object for each test, so nodes added in one test are not reused
// by the next.
class RectLayout : public ::testing::Test {
  protected:
    UiFixture f;
};

// Offsets are measured from the matching anchor: min from the lower left one, max from the upper
// right one, which is why an inset at the top right is negative.
TEST_F(RectLayout, OffsetsAreEdgeDistancesFromTheAnchors) {
    Canvas* canvas = f.AddCanvas();
    auto* rt = UiFixture::AddRect(&canvas->node(), "panel", {}, {});
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vec2{-30, -40}));
    // Screen 1080 x 1920: the rect spans 10 .. 1050 and 20 .. 1880.
    const auto corners = rt->GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right, so these two fix the whole rect.
    EXPECT_NEAR(corners[0].x, 10, 1e-3f);
    EXPECT_NEAR(corners[0].y, 20, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1050, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1880, 1e-3f);
}

TEST_F(RectLayout, ChildFollowsParentResizeAndScale) {
    Canvas* canvas = f.AddCanvas();
    auto* parent = UiFixture::AddRect(&canvas->node(), "parent", {0, 0}, {400, 200});
    auto* child = UiFixture::AddRect(&parent->node(), "child", {0, 0}, {0, 0});
    child->Stretch();
    // With stretched anchors the delta is a margin: 400 - 20 = 380 wide and 200 - 20 = 180 high,
    // and it stays 20 when the parent grows.
    child->SetSizeDelta({-20, -20});
    EXPECT_EQ(child->size(), (Vec2{380, 180}));
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(child->size(), (Vec2{580, 280}));
    // Scale acts about the pivot (the parent's centre sits at the screen centre).
    parent->node().transform().SetLocalScale({2, 2, 1});
    const auto corners = child->GetWorldCorners();
    // The child is 580 x 280 and centred, so at scale 2 it reaches a full 580 left and 280 up from
    // the centre. Its left edge is at -40, off the screen.
    EXPECT_NEAR(corners[0].x, 540 - 580, 1e-3f);
    EXPECT_NEAR(corners[2].y, 960 + 280, 1e-3f);
}

TEST_F(RectLayout, ScalerMatchesReferenceResolution) {
    using Mode = CanvasScaler::Mode;
    struct Case {
        int w, h;
        Mode mode;
        float match, want;
    };
    // Ratios are against a 1080 x 1920 reference. For 2160 x 960 they are 2 and 0.5, and a match
    // of 0.5 must give 1, their geometric mean; a plain average would give 1.25. Expand takes the
    // smaller ratio for the same screen, 0.5.
    const Case cases[] = {{1080, 1920, Mode::ScaleWithScreenSize, 0.5f, 1},
                          {540, 960, Mode::ScaleWithScreenSize, 0.5f, 0.5f},
                          {1080, 960, Mode::ScaleWithScreenSize, 0, 1},
                          {1080, 960, Mode::ScaleWithScreenSize, 1, 0.5f},
                          {2160, 960, Mode::ScaleWithScreenSize, 0.5f, 1},
                          // Expand: the smaller ratio, so the reference fits whole on every shape.
                          {1080, 1920, Mode::Expand, 0.5f, 1},
                          {720, 1280, Mode::Expand, 0.5f, 2.f / 3},
                          {1080, 2400, Mode::Expand, 0.5f, 1},
                          {1536, 2048, Mode::Expand, 0.5f, 2048.f / 1920},
                          {1440, 3200, Mode::Expand, 0.5f, 1440.f / 1080},
                          {2160, 960, Mode::Expand, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        f.engine->app().screenWidth = c.w;
        f.engine->app().screenHeight = c.h;
        // The screen size is set before the canvas is made, and UpdateLayout is called by hand
        // after the scaler's fields are written, so no frame has to run.
        Canvas* canvas = f.AddCanvas();
        auto* scaler = canvas->node().AddComponent<CanvasScaler>();
        scaler->mode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        canvas->UpdateLayout();
        EXPECT_NEAR(canvas->scaleFactor(), c.want, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
        EXPECT_NEAR(canvas->size().x, c.w / c.want, 1e-2f);
        EXPECT_NEAR(canvas->size().y, c.h / c.want, 1e-2f);
        // Expand may leave extra room but must not go below the reference on either side: 1080 x
        // 2400 keeps 1080 wide and gains height.
        if (c.mode == Mode::Expand) {
            EXPECT_GE(canvas->size().x, 1080 - 1e-2f) << c.w << "x" << c.h;
            EXPECT_GE(canvas->size().y, 1920 - 1e-2f) << c.w << "x" << c.h;
        }
        // Canvas units map back onto the whole screen.
        const auto corners = canvas->rectTransform().GetWorldCorners();
        EXPECT_NEAR(corners[2].x, float(c.w), 1e-2f);
        EXPECT_NEAR(corners[2].y, float(c.h), 1e-2f);
        // Each case gets its own canvas, so this one is destroyed before the next screen size is
        // tried.
        Destroy(&canvas->node());
    }
}

TEST_F(RectLayout, GridPlacesCellsRowByRow) {
    Canvas* canvas = f.AddCanvas();
    auto* gridRect = UiFixture::AddRect(&canvas->node(), "grid", {0, 0}, {500, 400});
    auto* grid = gridRect->node().AddComponent<GridLayout>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    // As the checks below show, the first value is the left padding and the third the top one.
    grid->SetPadding({5, 0, 7, 0});
    grid->SetConstraint(GridLayout::Constraint::FixedColumnCount, 3);
    std::vector<RectTransform*> cells;
    // The cells start far away and 1 x 1, so a correct place and size can only come from the grid.
    for (int i = 0; i < 5; ++i) cells.push_back(UiFixture::AddRect(&gridRect->node(), "cell", {999, 999}, {1, 1}));
    // Grid top-left in world: (540 - 250, 960 + 200).
    const float left = 290, top = 1160;
    for (int i = 0; i < 5; ++i) {
        const auto c = cells[i]->GetWorldCorners();  // [1] = top-left
        // The step between cells is size plus spacing: 100 + 10 across and 50 + 20 down. Cell 4 is
        // column 1, row 1, so its top left is (405, 1083).
        EXPECT_NEAR(c[1].x, left + 5 + (i % 3) * 110, 1e-3f) << i;
        EXPECT_NEAR(c[1].y, top - 7 - (i / 3) * 70, 1e-3f) << i;
        EXPECT_EQ(cells[i]->size(), (Vec2{100, 50}));
    }
}

// No constraint is set here, so the column count follows from the width passed in. There is one
// gap fewer than columns, so 320 holds exactly three and 319 only two.
TEST_F(RectLayout, FlexibleGridFitsColumnsToWidth) {
    Canvas* canvas = f.AddCanvas();
    auto* gridRect = UiFixture::AddRect(&canvas->node(), "grid", {0, 0}, {350, 400});
    auto* grid = gridRect->node().AddComponent<GridLayout>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 10});
    EXPECT_EQ(grid->Columns(10, 350), 3);  // 3*100 + 2*10 = 320 <= 350 < 430
    EXPECT_EQ(grid->Columns(10, 320), 3);
    EXPECT_EQ(grid->Columns(10, 319), 2);
    EXPECT_EQ(grid->Columns(10, 50), 1);  // never zero columns
    // Seven cells in three columns fill two rows and start a third, so the row count rounds up.
    EXPECT_EQ(grid->Rows(7, 350), 3);
}

TEST_F(RectLayout, ColumnRelaysOutWhenChildrenChange) {
    Canvas* canvas = f.AddCanvas();
    auto* colRect = UiFixture::AddRect(&canvas->node(), "column", {0, 0}, {300, 100});
    auto* col = colRect->node().AddComponent<ColumnLayout>();
    col->SetSpacing(10);
    col->SetStretchCross(true);
    // Only the height follows the content; the width stays 300 and is what the children are
    // stretched to.
    col->SetFitContent(false, true);
    auto* a = UiFixture::AddRect(&colRect->node(), "a", {}, {50, 40});
    auto* b = UiFixture::AddRect(&colRect->node(), "b", {}, {50, 60});
    // 40 + 10 + 60 = 110, replacing the height of 100 the column was created with.
    EXPECT_EQ(colRect->size(), (Vec2{300, 110}));
    EXPECT_EQ(b->size(), (Vec2{300, 60}));  // stretched across
    EXPECT_NEAR(b->GetWorldCorners()[1].y, a->GetWorldCorners()[0].y - 10, 1e-3f);

    a->node().SetActive(false);  // b moves up to the top, the column shrinks
    // An inactive child takes neither its height nor a gap, otherwise this would be 70 or more.
    EXPECT_EQ(colRect->size(), (Vec2{300, 60}));
    EXPECT_NEAR(b->GetWorldCorners()[1].y, colRect->GetWorldCorners()[1].y, 1e-3f);

    auto* c = UiFixture::AddRect(&colRect->node(), "c", {}, {50, 30});
    // 60 + 10 + 30 = 100, with the inactive child still left out.
    EXPECT_EQ(colRect->size(), (Vec2{300, 100}));
    c->node().SetSiblingIndex(0);  // reordering is noticed at the end of the frame
    f.engine->Step();
    EXPECT_NEAR(c->GetWorldCorners()[1].y, colRect->GetWorldCorners()[1].y, 1e-3f);
    EXPECT_NEAR(b->GetWorldCorners()[1].y, c->GetWorldCorners()[0].y - 10, 1e-3f);
}

TEST_F(RectLayout, UnchangedLayoutLeavesTransformsAlone) {
    Canvas* canvas = f.AddCanvas();
    auto* rt = UiFixture::AddRect(&canvas->node(), "panel", {10, 10}, {100, 100});
    // The first step lets the initial layout finish, so the versions read next belong to a settled
    // element.
    f.engine->Step();
    const unsigned v = rt->node().transform().version();
    const unsigned rv = rt->rectVersion();
    f.engine->Run(3);
    // A version that rose on quiet frames would make anything that compares versions redo its work
    // each frame.
    EXPECT_EQ(rt->node().transform().version(), v);
    EXPECT_EQ(rt->rectVersion(), rv);
    rt->SetAnchoredPosition({20, 10});  // a move keeps the rect, moves the transform
    f.engine->Step();
    EXPECT_NE(rt->node().transform().version(), v);
    EXPECT_EQ(rt->rectVersion(), rv);
}

// A position written through the transform is kept by every later layout,
// whatever the anchors: the element's anchored position follows it.
struct MovedCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const MovedCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class TransformMoves : public RectLayout, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(TransformMoves, SetPositionSurvivesAnUnrelatedRelayout) {
    const MovedCase& c = GetParam();
    Canvas* canvas = f.AddCanvas();
    auto* panel = UiFixture::AddRect(&canvas->node(), "panel", {20, -30}, {600, 800});
    auto* box = UiFixture::AddRect(&panel->node(), "box", {}, {100, 50});
    box->SetAnchors(c.anchorMin, c.anchorMax);
    box->SetPivot(c.pivot);
    // A sibling of the panel, so resizing it causes a layout that has nothing to do with the box.
    auto* other = UiFixture::AddRect(&canvas->node(), "other", {}, {10, 10});
    f.engine->Step();

    // For TopLeft: the panel's centre is at (560, 930), so the box's local position becomes (-460,
    // -730). The anchor point is the panel corner (-300, 400), which makes the anchored position
    // (-160, -1130).
    box->node().transform().SetPosition({100, 200, 0});  // world = screen pixels on this canvas
    f.engine->Step();                                    // a quiet frame
    other->SetSizeDelta({300, 300});                     // then something else changes size
    f.engine->Step();
    const Vec3 p = box->node().transform().position();
    EXPECT_NEAR(p.x, 100, 1e-3f);
    EXPECT_NEAR(p.y, 200, 1e-3f);
    // Layout from the stored rect gives the same place back.
    const RectPlacement again = RectTransform::Place(panel->rect(), box->anchorMin(), box->anchorMax(), box->pivot(),
                                                     box->anchoredPosition(), box->sizeDelta());
    EXPECT_NEAR(again.localPosition.x, box->node().transform().localPosition().x, 1e-3f);
    EXPECT_NEAR(again.localPosition.y, box->node().transform().localPosition().y, 1e-3f);

    // It now sits against its anchors like any placed element: the parent grows, it follows.
    const Vec2 before = box->anchoredPosition();
    // The anchored position must hold while the local one changes. In the TopLeft case the corner
    // moves to (-400, 500), which takes the box to (-560, -630).
    panel->SetSizeDelta({800, 1000});
    f.engine->Step();
    EXPECT_EQ(box->anchoredPosition(), before);
}

INSTANTIATE_TEST_SUITE_P(RectLayout, TransformMoves,
                         ::testing::Values(MovedCase{"Centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}},
                                           MovedCase{"TopLeft", {0, 1}, {0, 1}, {0, 1}},
                                           MovedCase{"Stretched", {0, 0}, {1, 1}, {.25f, .75f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectLayout, TransformTweenEndsWhereItWasSentWhileLayoutRuns) {
    Canvas* canvas = f.AddCanvas();
    auto* page = UiFixture::AddRect(&canvas->node(), "page", {}, {400, 400});
    auto* other = UiFixture::AddRect(&canvas->node(), "other", {}, {10, 10});
    // The tween writes the transform while layout runs beside it. The 30 frames outlast its 0.25
    // seconds, so the exact end value is checked after it has finished.
    TweenLocalPosition(page->node(), {-500, 0, 0}, 0.25f);
    for (int i = 0; i < 30; ++i) {
        other->SetSizeDelta({10.f + float(i), 10});  // a layout pass every frame
        f.engine->Step();
    }
    EXPECT_EQ(page->node().transform().localPosition(), (Vec3{-500, 0, 0}));
    EXPECT_EQ(page->anchoredPosition(), (Vec2{-500, 0}));
}

// The root is the exception to the rule above: layout puts it back at the screen centre, and the
// written position does not turn into an anchored position.
TEST_F(RectLayout, TheCanvasKeepsItsOwnRootInPlace) {
    Canvas* canvas = f.AddCanvas();
    canvas->node().transform().SetLocalPosition({5, 5, 0});
    canvas->UpdateLayout();
    EXPECT_EQ(canvas->node().transform().localPosition(), (Vec3{540, 960, 0}));
    EXPECT_EQ(canvas->rectTransform().anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(RectLayout, ARemovedRectNoLongerSteersTheTransform) {
    Canvas* canvas = f.AddCanvas();
    auto* box = UiFixture::AddRect(&canvas->node(), "box", {10, 10}, {100, 100});
    // The node is fetched first because the rect cannot be used once it is destroyed; the node
    // itself lives on.
    Node& n = box->node();
    Destroy(box);
    f.engine->Step();  // the rect's memory is gone now
    n.transform().SetLocalPosition({7, 8, 0});
    EXPECT_EQ(n.transform().localPosition(), (Vec3{7, 8, 0}));
}

}  // namespace
