// The picture grid: cells per tab from the catalogue, picks through the real
// controller, the selection border, cell artwork rules.
#include <gtest/gtest.h>

#include "EditorUiTestSupport.h"
#include "game/editor/Item.h"

using namespace vel;
using editorui::EditorScene;

namespace {

// Lists ids in the order of listItems. A Ref whose cell has been destroyed gives "<gone>", so a
// stale entry fails a comparison instead of being dereferenced.
std::vector<std::string> CellIds(GridTabFrame* grid) {
    std::vector<std::string> ids;
    for (const auto& ref : grid->itemGroup->listItems) ids.push_back(ref ? ref->ID() : "<gone>");
    return ids;
}

// Reads each border's own active flag. Unlike CellIds this follows the Refs unchecked, so the
// cells must still be alive.
std::vector<bool> Borders(GridTabFrame* grid) {
    std::vector<bool> on;
    for (const auto& ref : grid->itemGroup->listItems) on.push_back(ref->border->node().activeSelf());
    return on;
}

// Fetch the cell anew for each tap, since opening a tab rebuilds the cells and leaves older
// pointers stale. An index past the end throws from at().
Node* Cell(GridTabFrame* grid, size_t i) { return &grid->itemGroup->listItems.at(i)->node(); }

EditorScene::Options Small() { return {.catalogue = editorui::SmallCatalogue(3)}; }

}  // namespace

// The level stays on Theme1 while Pot_B and BG_B belong to Theme2 and others to None, so the full
// lists appear only if the grid ignores the theme.
TEST(Grid, EachPickerTabRebuildsTheGridWithItsTypeFromEveryTheme) {
    EditorScene s(Small());
    struct Case {
        const char* tab;
        std::vector<std::string> ids;
    };
    // The bow tab comes twice, so a type already shown once is also rebuilt after others have
    // taken its place.
    const Case cases[] = {
        {"wrapperTab", {"Wrap_A", "Wrap_B"}},  // the stray non-wrapper entry never shows
        {"bowTab", {"Bow_A", "Bow_B"}},       {"potTab", {"Pot_A", "Pot_B"}},
        {"backgroundTab", {"BG_A", "BG_B"}},  {"bowTab", {"Bow_A", "Bow_B"}},
    };
    std::vector<Item*> previous;
    for (const Case& c : cases) {
        // Mark a selection: the rebuild must clear it.
        if (GridTabFrame* grid = s.Grid()) grid->itemGroup->OnItemClick(CellIds(grid).front());
        s.Tap(s.Find(c.tab));
        GridTabFrame* grid = s.Grid();
        ASSERT_NE(grid, nullptr) << c.tab;
        EXPECT_EQ(CellIds(grid), c.ids) << c.tab;
        EXPECT_EQ(Borders(grid), std::vector<bool>(c.ids.size(), false)) << c.tab;
        EXPECT_EQ(grid->node().parent(), s.built.frameHolderTrans);
        // Counting the children of the holder finds old cells that have left listItems but still
        // hang in the tree.
        EXPECT_EQ(s.Find("itemGroup")->childCount(), c.ids.size()) << "old cells are removed";
        // Old cells are compared by address and never dereferenced, because they may already be
        // destroyed. The list is empty in the first round.
        for (Item* old : previous)
            for (const auto& ref : grid->itemGroup->listItems) EXPECT_NE(ref.Get(), old);
        previous.clear();
        for (const auto& ref : grid->itemGroup->listItems) previous.push_back(ref.Get());
    }
}

// Each pick places its object through the controller; only a background pick names nameBG
// (the background a saved picture is recorded with).
TEST(Grid, PicksPlaceTheirObjectHighlightTheCellAndNameTheBackground) {
    EditorScene s(Small());
    // The starting name is kept as a baseline, so the checks do not depend on which background the
    // controller begins with.
    const std::string startingBackground = s.game->nameBG;
    s.Tap(s.Find("bowTab"));
    s.Tap(Cell(s.Grid(), 1));
    ASSERT_TRUE(s.game->currentBowObj);
    EXPECT_EQ(s.game->nameBG, startingBackground) << "a bow is no background";
    EXPECT_EQ(Borders(s.Grid()), (std::vector<bool>{false, true}));
    EXPECT_EQ(s.game->listSpawnedObject.size(), 1u);
    // A picked bow adds one empty entry to the text list, although it types no character.
    EXPECT_EQ(s.game->listTextInput, std::vector<std::string>{""});

    s.Tap(s.Find("potTab"));
    s.Tap(Cell(s.Grid(), 0));
    ASSERT_TRUE(s.game->currentPotObj);
    EXPECT_EQ(s.game->nameBG, startingBackground) << "a pot is no background";
    EXPECT_EQ(s.game->listSpawnedObject.size(), 2u);

    // The Ref is taken before the pick and reads false once its node is destroyed, which is how
    // the replacement is seen below.
    Ref<Node> firstBackground = s.game->currentBackgroundObj;
    s.Tap(s.Find("backgroundTab"));
    s.Tap(Cell(s.Grid(), 1));
    EXPECT_TRUE(s.game->currentBackgroundObj);
    EXPECT_FALSE(firstBackground) << "the old background is replaced";
    EXPECT_EQ(s.game->nameBG, "BG_B");
    // The count stays at two through this pick: Bow_B and Pot_A made two, the background added
    // none, and Bow_A takes the place of Bow_B.
    s.Tap(s.Find("bowTab"));
    s.Tap(Cell(s.Grid(), 0));
    EXPECT_EQ(s.game->nameBG, "BG_B") << "a later bow keeps the picked background";
    EXPECT_EQ(s.game->listSpawnedObject.size(), 2u) << "a background is no stage object";
    EXPECT_EQ(s.built.orderTabGroup->listOrderTab.size(), 2u);
}

TEST(Grid, PressingAWrapperTwiceReplacesTheFirstCopyAndKeepsTheBorder) {
    EditorScene s(Small());
    s.Tap(s.Find("wrapperTab"));
    s.Tap(Cell(s.Grid(), 0));
    // A Ref rather than a raw pointer, so the test can ask after the second press whether the
    // first copy still exists.
    Ref<ObjectBase> first = s.game->currentWrapperObj;
    ASSERT_TRUE(first);
    s.Tap(Cell(s.Grid(), 0));
    s.Step();
    EXPECT_FALSE(first) << "the first copy is gone";
    ASSERT_TRUE(s.game->currentWrapperObj);
    EXPECT_EQ(s.game->listSpawnedObject.size(), 1u);
    EXPECT_EQ(s.built.orderTabGroup->listOrderTab.size(), 1u);
    // A second press on the same cell leaves its border on; the selection does not toggle.
    EXPECT_EQ(Borders(s.Grid()), (std::vector<bool>{true, false}));
    EXPECT_NE(s.game->nameBG, "Wrap_A") << "a wrapper is no background";
}

// The added bow repeats the id Bow_A at the end of the catalogue. Selection goes by id, so a tap
// on cell 2 lights cells 0 and 2 and leaves Bow_B dark.
TEST(Grid, CellsSharingAnIdLightUpTogether) {
    auto c = editorui::SmallCatalogue(0);
    c->listObjectDatas.push_back(
        std::make_shared<ObjectData>("Bow_A", ObjectType::Bow, true, LevelTheme::None, "", ""));
    EditorScene s({.catalogue = c});
    s.Tap(s.Find("bowTab"));
    ASSERT_EQ(CellIds(s.Grid()), (std::vector<std::string>{"Bow_A", "Bow_B", "Bow_A"}));
    s.Tap(Cell(s.Grid(), 2));
    EXPECT_EQ(Borders(s.Grid()), (std::vector<bool>{true, false, true}));
}

TEST(Grid, BackgroundIconsFillTheirCellOthersAreInsetAndTheAdBadgeNeverShows) {
    EditorScene s;
    struct Case {
        const char* tab;
        float inset;
        Vec2 cell;
    };
    // With an inset of 25 on each side, a 216 by 216 cell leaves 166 by 166 for the picture; a
    // background uses its whole 150 by 267.
    const Case cases[] = {{"bowTab", 25, {216, 216}}, {"backgroundTab", 0, {150, 267}}, {"wrapperTab", 25, {216, 216}}};
    for (const Case& c : cases) {
        s.Tap(s.Find(c.tab));
        GridTabFrame* grid = s.Grid();
        EXPECT_EQ(grid->gridLayoutGroup->cellSize(), c.cell) << c.tab;
        for (const auto& ref : grid->itemGroup->listItems) {
            // The anchors span the whole cell, so the offsets are the insets themselves: the lower
            // left moves in by +25 and the upper right by -25.
            auto& icon = ref->icon->rectTransform();
            EXPECT_EQ(icon.anchorMin(), Vec2(0, 0));
            EXPECT_EQ(icon.anchorMax(), Vec2(1, 1));
            EXPECT_EQ(icon.offsetMin(), Vec2(c.inset, c.inset)) << c.tab;
            EXPECT_EQ(icon.offsetMax(), Vec2(-c.inset, -c.inset)) << c.tab;
            EXPECT_FALSE(ref->adsIcon->node().activeSelf());
        }
    }
}

// The generated catalogue fills more than a screen of each grid: every entry
// gets its cell in catalogue order, the last ones lie below the viewport at
// first, and scrolling to the end brings the last cell into view where a tap
// picks it.
TEST(Grid, TheGeneratedChoiceScrollsToItsLastCellWhichATapPicks) {
    EditorScene s;
    struct Case {
        const char* tab;
        const char* prefix;
        size_t atLeast;
    };
    // The ids are the prefix and the catalogue index, as in Bow_0, Bow_1. The minimum counts keep
    // the id loop from passing on a nearly empty grid and make ids.size() - 1 a valid index.
    const Case cases[] = {{"wrapperTab", "Wrapper_", 24},
                          {"bowTab", "Bow_", 16},
                          {"potTab", "Pot_", 16},
                          {"backgroundTab", "Background_", 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        s.Tap(s.Find(c.tab));
        s.Step();
        GridTabFrame* grid = s.Grid();
        ASSERT_NE(grid, nullptr);
        const auto ids = CellIds(grid);
        ASSERT_GE(ids.size(), c.atLeast);
        for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], c.prefix + std::to_string(i));
        ui::ScrollView* scroll = grid->scrollView.Get();
        ASSERT_NE(scroll, nullptr);
        ASSERT_NE(scroll->viewport(), nullptr);
        // Tests the cell's centre, the very point that Tap presses. The vertical bounds go through
        // min and max, so the order of the viewport's corners does not matter.
        auto inView = [&](Node* cell) {
            const Vec2 p = s.CentreOf(cell);
            const auto v = scroll->viewport()->GetWorldCorners();
            return p.x > v[0].x && p.x < v[2].x && p.y > std::min(v[0].y, v[2].y) && p.y < std::max(v[0].y, v[2].y);
        };
        EXPECT_TRUE(inView(Cell(grid, 0)));
        Node* last = Cell(grid, ids.size() - 1);
        EXPECT_FALSE(inView(last)) << "more than one screen of cells";
        scroll->SetNormalizedPosition(1);
        s.Step();
        // This must hold before the tap: a press at the centre of a cell outside the viewport
        // would not test picking that cell.
        ASSERT_TRUE(inView(last));
        s.Tap(last);
        std::vector<bool> expected(ids.size(), false);
        expected.back() = true;
        EXPECT_EQ(Borders(grid), expected);
        // The tab name is a C string, so it is wrapped in std::string to compare the text and not
        // the pointers.
        if (std::string(c.tab) == "backgroundTab") {
            EXPECT_EQ(s.game->nameBG, ids.back());
        }
        // Left scrolled: the next visit must start at the top again (checked above and below).
        EXPECT_GT(scroll->scrollPosition(), 0.0f);
    }
    // The wrapper grid was scrolled to its end in the first round and the background grid in the
    // last, so neither position may carry over to this visit.
    s.Tap(s.Find("wrapperTab"));
    EXPECT_EQ(s.Grid()->scrollView->scrollPosition(), 0.0f);
}
