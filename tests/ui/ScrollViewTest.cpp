// Scroll views: dragging, inertia, elastic and clamped ends, position units.

#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UITweens.h"

using namespace uitest;

namespace {

class ScrollViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Canvas* canvas = f.AddCanvas();
        // A 400 x 600 viewport at the screen centre over a 3000 tall content.
        auto* viewImg = UiFixture::AddImage(&canvas->node(), "scroll", {}, {400, 600}, Color::Clear());
        view = viewImg->node().AddComponent<ScrollView>();
        content = UiFixture::AddRect(&viewImg->node(), "content", {}, {0, 3000});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        view->SetContent(content);
    }
    // Steps until the view is still (or a limit); returns frames stepped.
    int Settle(int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            const float before = view->scrollPosition();
            f.engine->Step();
            if (view->velocity() == 0 && view->scrollPosition() == before) return i;
        }
        return limit;
    }

    UiFixture f;
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    const Vec2 centre{540, 960};
};

TEST_F(ScrollViewTest, PositionIsContentOffsetInUnits) {
    EXPECT_FLOAT_EQ(view->scrollPosition(), 0);
    EXPECT_FLOAT_EQ(view->maxScrollPosition(), 2400);
    view->SetScrollPosition(500);
    EXPECT_FLOAT_EQ(view->scrollPosition(), 500);
    // The content's top is 500 above the viewport's top.
    EXPECT_NEAR(content->GetWorldCorners()[1].y, 960 + 300 + 500, 1e-3f);
    view->SetNormalizedPosition(1);
    EXPECT_FLOAT_EQ(view->scrollPosition(), 2400);
}

TEST_F(ScrollViewTest, DragFollowsThePointerFromWhereTheDragBegan) {
    // The first 50 px step passes the threshold and begins the drag there, so
    // the content never jumps; from then on it moves with the pointer.
    f.Drag(centre, centre + Vec2{0, 200}, 4, false);  // pushing up scrolls down
    EXPECT_NEAR(view->scrollPosition(), 150, 0.5f);
    EXPECT_TRUE(view->dragging());
    f.MoveTo(centre + Vec2{0, 120});
    EXPECT_NEAR(view->scrollPosition(), 70, 0.5f);
}

TEST_F(ScrollViewTest, InertiaCarriesOnAfterReleaseThenStops) {
    f.Drag(centre, centre + Vec2{0, 240}, 4);  // 60 px a frame = 3600 units/s
    const float atRelease = view->scrollPosition();
    EXPECT_GT(view->velocity(), 1000);
    f.engine->Run(5);
    EXPECT_GT(view->scrollPosition(), atRelease + 50);
    const int frames = Settle();
    EXPECT_LT(frames, 600) << "never came to rest";
    EXPECT_EQ(view->velocity(), 0);
    const float rest = view->scrollPosition();
    EXPECT_LE(rest, view->maxScrollPosition());
    f.engine->Run(30);
    EXPECT_EQ(view->scrollPosition(), rest);
}

TEST_F(ScrollViewTest, WithoutInertiaReleaseStopsAtOnce) {
    view->inertia = false;
    f.Drag(centre, centre + Vec2{0, 240}, 4);
    const float atRelease = view->scrollPosition();
    f.engine->Run(10);
    EXPECT_EQ(view->scrollPosition(), atRelease);
}

TEST_F(ScrollViewTest, ElasticEdgeResistsThenSpringsBack) {
    f.Drag(centre, centre + Vec2{0, -300}, 5, false);  // pulling down past the start
    const float pulled = view->scrollPosition();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300);  // resistance: less than the pointer moved
    f.Up(centre + Vec2{0, -300});
    EXPECT_LT(Settle(), 120);  // back within two seconds
    EXPECT_NEAR(view->scrollPosition(), 0, 0.5f);
}

TEST_F(ScrollViewTest, ClampedStopsAtTheEnds) {
    view->movement = ScrollView::Movement::Clamped;
    f.Drag(centre, centre + Vec2{0, -300}, 5);
    EXPECT_FLOAT_EQ(view->scrollPosition(), 0);
    view->SetScrollPosition(99999);
    EXPECT_FLOAT_EQ(view->scrollPosition(), 2400);
    view->SetVelocity(5000);
    f.engine->Step();
    EXPECT_FLOAT_EQ(view->scrollPosition(), 2400);
    EXPECT_EQ(view->velocity(), 0);
}

TEST_F(ScrollViewTest, VelocitySetDrivesTheContentAndPressStopsIt) {
    view->SetVelocity(1200);
    f.engine->Run(10);
    EXPECT_GT(view->scrollPosition(), 100);
    f.Down(centre);  // touching the list catches it
    EXPECT_EQ(view->velocity(), 0);
}

TEST_F(ScrollViewTest, PositionTweenReachesItsEnd) {
    int changes = 0;
    view->onValueChanged.AddListener([&](float) { ++changes; });
    TweenScrollPosition(*view, 800, 0.5f);
    f.engine->Run(40);
    EXPECT_FLOAT_EQ(view->scrollPosition(), 800);
    EXPECT_GT(changes, 10);
}

TEST_F(ScrollViewTest, HorizontalViewScrollsLeftward) {
    view->axis = Axis::Horizontal;
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({1000, 0});
    content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(view->maxScrollPosition(), 600);
    f.Drag(centre, centre + Vec2{-100, 0}, 4, false);  // pushing left scrolls right
    EXPECT_NEAR(view->scrollPosition(), 75, 0.5f);     // 100 less the step that began the drag
}

}  // namespace
