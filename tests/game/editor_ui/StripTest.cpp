// The object strip: one tab per stage object, in step with the controller's
// list, one highlight that follows the selection.
#include <gtest/gtest.h>

#include "EditorUiTestSupport.h"

using namespace vel;
using editorui::EditorScene;

namespace {

// Reads the ids in strip order, so one comparison covers the number of tabs, their numbering and
// their sequence.
std::vector<int> TabIds(OrderTabGroup* strip) {
    std::vector<int> ids;
    for (const auto& ref : strip->listOrderTab) ids.push_back(ref->ID());
    return ids;
}

// One flag per tab in strip order; comparing the whole vector also shows that no second tab is
// highlighted.
std::vector<bool> Highlights(OrderTabGroup* strip) {
    std::vector<bool> on;
    for (const auto& ref : strip->listOrderTab) on.push_back(ref->IsBorderShown());
    return on;
}

std::vector<std::string> Letters(OrderTabGroup* strip) {
    std::vector<std::string> letters;
    for (const auto& ref : strip->listOrderTab) letters.push_back(ref->text->text());
    return letters;
}

}  // namespace

TEST(ObjectStrip, EachNewObjectAddsTheLastTabHighlightedAlone) {
    EditorScene s;
    OrderTabGroup* strip = s.built.orderTabGroup;
    EXPECT_EQ(s.game->orderTabGroup.Get(), strip) << "the strip registers with the controller";
    s.TapShown("KeyButton_H");
    s.TapShown("KeyButton_I");
    EXPECT_EQ(TabIds(strip), (std::vector<int>{0, 1}));
    EXPECT_EQ(Highlights(strip), (std::vector<bool>{false, true}));
    // A space is a message entry without a stage object, so it adds no tab: the bow made next gets
    // id 2, not 3.
    s.TapShown("KeySpace");
    s.game->CreateBowObject(nullptr);
    EXPECT_EQ(TabIds(strip), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Letters(strip), (std::vector<std::string>{"h", "i", ""})) << "a bow has no letter";
    EXPECT_EQ(Highlights(strip), (std::vector<bool>{false, false, true}));
    // Counts the nodes as well as the list, so a tab node left behind or added twice would show.
    EXPECT_EQ(s.built.orderTabGroup->node().childCount(), 3u);
}

TEST(ObjectStrip, DeletingAnObjectRenumbersAndTheMiddleTabSelectsItsNewObject) {
    EditorScene s;
    OrderTabGroup* strip = s.built.orderTabGroup;
    for (const char* key : {"KeyButton_Q", "KeyButton_W", "KeyButton_E", "KeyButton_R"}) s.TapShown(key);
    ASSERT_EQ(TabIds(strip), (std::vector<int>{0, 1, 2, 3}));

    // Takes out "w", the object at index 1. The tabs after it move down by one: "e" goes from 2 to
    // 1 and "r" from 3 to 2.
    s.game->DeleteLetterByIndex(1);
    s.Step();
    EXPECT_EQ(TabIds(strip), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Letters(strip), (std::vector<std::string>{"q", "e", "r"}));
    EXPECT_EQ(s.Message(), "qer");
    EXPECT_EQ(Highlights(strip), (std::vector<bool>{false, false, true})) << "the last object is selected";

    // The tab at index 1 now belongs to "e"; tapping it must select by the new number, not by the
    // one it had before the delete.
    s.Tap(&strip->listOrderTab[1]->node());
    EXPECT_EQ(Highlights(strip), (std::vector<bool>{false, true, false}));
    // Selecting never reorders the stage.
    EXPECT_EQ(s.game->listSpawnedObject[1]->ID(), 1);
    EXPECT_EQ(strip->listOrderTab.size(), s.game->listSpawnedObject.size());
}

// Tries one number past the end and one below zero. The single tab stays in the list with id 0,
// and after the three calls no tab is highlighted.
TEST(ObjectStrip, OutOfRangeCallsChangeNothing) {
    EditorScene s;
    OrderTabGroup* strip = s.built.orderTabGroup;
    s.TapShown("KeyButton_Q");
    strip->DeleteTab(5);
    strip->DeleteTab(-1);
    strip->SetFocusTab(7);
    EXPECT_EQ(TabIds(strip), std::vector<int>{0});
    EXPECT_EQ(Highlights(strip), std::vector<bool>{false});
}

TEST(ObjectStrip, AFullStripScrollsTheHighlightedTabIntoSight) {
    EditorScene s;
    OrderTabGroup* strip = s.built.orderTabGroup;
    for (int i = 0; i < 20; ++i) s.TapShown("KeyButton_Q");
    s.Step(2);
    // Guards the two position checks: if all tabs fitted, the maximum would be 0 and both checks
    // would pass without any scrolling.
    ASSERT_GT(strip->scrollView->maxScrollPosition(), 0);
    EXPECT_NEAR(strip->scrollView->scrollPosition(), strip->scrollView->maxScrollPosition(), 1)
        << "the newest tab shows";
    // Selects through the controller and not by a tap, so the strip has to follow a selection that
    // began elsewhere and scroll back to its start.
    s.game->SetFocusObject(0);
    s.Step(2);
    EXPECT_NEAR(strip->scrollView->scrollPosition(), 0, 1);
}
