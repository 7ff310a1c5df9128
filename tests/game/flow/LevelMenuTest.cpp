// The paged level menu: page count and labels, the delayed first move, the
// 200-unit swipe rule, the ends of the list, and a drag stopping a move.
#include <gtest/gtest.h>

#include <string>

#include "FlowTestSupport.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/menus/DetectDirection.h"
#include "game/menus/LevelMenuFrame.h"
#include "game/menus/LevelMenuGroup.h"
#include "game/menus/LevelMenuView.h"

using namespace vel;
using vel::ui::PointerEventData;

namespace {

// Opens the level menu from a panel registry, moves it by index or by a simulated drag, and
// compares the list's scroll position with whole pages. Open must come first, because it fills the
// frame, list and detector pointers the other helpers use. Page turns an index into a scroll
// position, and Swipe steps 0.6 s after the drag so that the list has settled before a test looks
// at it.
class LevelMenuTest : public flowtest::FlowFixture {
  protected:
    void Open(int startIndex = 0) {
        frames = Registry({FlowPanels::LevelMenuFrameTemplate()});
        frame = frames->GetFrame<LevelMenuFrame>();
        ASSERT_NE(frame, nullptr);
        // Has to be set before Show, since the delayed first move goes to this page.
        frame->startIndex = startIndex;
        frame->Show();
        engine.Step();
        list = frame->myScroller.Get();
        detect = list->node().GetComponent<DetectDirection>();
    }
    float Position() { return list->scrollPosition(); }
    float Page(int i) { return frame->widthCell * float(i); }
    void Swipe(float units) {
        // The event keeps its default values: the swipe's length comes from how far the list was
        // shifted between the begin and end calls.
        PointerEventData e;
        detect->OnBeginDrag(e);
        list->SetScrollPosition(list->scrollPosition() + units);
        detect->OnEndDrag(e);
        StepSeconds(0.6f);
    }
    // The cast gives null if the cell is no LevelMenuGroup, so callers assert the result before
    // use.
    LevelMenuGroup* ShownPage(int index) { return dynamic_cast<LevelMenuGroup*>(list->ActiveCell(index)); }

    FrameManager* frames = nullptr;
    LevelMenuFrame* frame = nullptr;
    vel::ui::RecyclingList* list = nullptr;
    DetectDirection* detect = nullptr;
};

TEST_F(LevelMenuTest, AHundredLevelsMakeNinePagesAndTheLastRunsPastTheEnd) {
    Open(0);
    // 100 levels at 12 a page is 8.33, rounded up to 9 pages.
    EXPECT_EQ(frame->amoutPage, 9);
    EXPECT_FLOAT_EQ(frame->widthCell, 1080);
    LevelMenuGroup* first = ShownPage(0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->lstLevelMenuView.size(), 12u);
    EXPECT_EQ(first->lstLevelMenuView.front()->txt_Level->text(), "0");
    EXPECT_EQ(first->lstLevelMenuView.back()->txt_Level->text(), "11");

    frame->MoveIndex(8);
    StepSeconds(0.6f);
    LevelMenuGroup* last = ShownPage(8);
    ASSERT_NE(last, nullptr);
    // Page 8 starts at 8 * 12 = 96 and still fills all 12 slots, so its last label is 96 + 11 =
    // 107.
    EXPECT_EQ(last->lstLevelMenuView.front()->index, 96);
    EXPECT_EQ(last->lstLevelMenuView.back()->txt_Level->text(), "107");
}

TEST_F(LevelMenuTest, AStartPageIsReachedHalfASecondAfterOpeningEvenWithTimeStopped) {
    engine.clock().SetTimeScale(0);
    Open(3);
    EXPECT_FLOAT_EQ(Position(), 0);
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(Position(), 0);
    engine.clock().SetTimeScale(1);
    // The 0.5 s delay must count real time: 0.45 s passed while stopped, so the move starts about
    // 0.05 s into this stretch and has some 0.55 s to finish. A delay in game time would leave it
    // only 0.1 s.
    StepSeconds(0.6f);
    EXPECT_NEAR(Position(), Page(3), 0.5f);
    EXPECT_EQ(frame->currentIndex, 3);
}

struct SwipeCase {
    const char* name;
    int startPage;
    float units;
    int endPage;
};

class LevelMenuSwipe : public LevelMenuTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(LevelMenuSwipe, SettlesOnAWholePage) {
    const SwipeCase& c = GetParam();
    Open(c.startPage);
    // Lets the opening delay and the first move end, so the swipe starts from rest on the start
    // page.
    StepSeconds(1.1f);
    Swipe(c.units);
    EXPECT_EQ(frame->currentIndex, c.endPage);
    EXPECT_NEAR(Position(), Page(c.endPage), 0.5f);
}

// The limit is strict both ways: a shift of 200 returns to page 2, while 201 goes on to 3 and -201
// back to 1. A shift of 2500 is over two pages of 1080 and still moves one. At either end the page
// stays.
INSTANTIATE_TEST_SUITE_P(
    Swipes, LevelMenuSwipe,
    ::testing::Values(SwipeCase{"Exactly200SpringsBack", 2, 200, 2}, SwipeCase{"Over200MovesOn", 2, 201, 3},
                      SwipeCase{"Minus200SpringsBack", 2, -200, 2}, SwipeCase{"UnderMinus200GoesBack", 2, -201, 1},
                      SwipeCase{"AFarSwipeStillMovesOnePage", 2, 2500, 3},
                      SwipeCase{"NextOnTheLastPageStays", 8, 400, 8}, SwipeCase{"BackOnTheFirstPageStays", 0, -400, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelMenuTest, ADragStartedDuringAMoveStopsItWhereItIs) {
    Open(0);
    StepSeconds(1.1f);
    frame->MoveNext();
    StepSeconds(0.2f);
    const float mid = Position();
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, Page(1));
    PointerEventData e;
    detect->OnBeginDrag(e);
    // The drag is not ended here, so a move left running would carry the list on towards page 1 in
    // this time.
    StepSeconds(0.5f);
    EXPECT_NEAR(Position(), mid, 0.5f);
    EXPECT_FLOAT_EQ(detect->begin_Position, mid);
}

}  // namespace
