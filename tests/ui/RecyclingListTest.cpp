// The recycling list: only cells in view exist, and they are reused.

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UITweens.h"

using namespace uitest;

namespace {

// Checks that a list of 1,000 rows keeps cells only for the rows in view and refills them as it
// scrolls. On Reload and on scrolling the list asks its delegate, Rows, for cells; Rows gets one
// from the list by template and stamps it with the row number. ExpectCellsMatchView then compares
// the stamps, indices and positions with what the scroll position alone implies. The delegate must
// be set before Reload, and a changed count takes effect through another Reload.
class Row : public CellView {
  public:
    // The row this cell was last filled for. A reused cell that was not refilled keeps its old
    // number and no longer equals dataIndex.
    int filledWith = -1;
};

// 1,000 rows of 100 units, handed out from the "Row" template.
class Rows : public Component, public RecyclingListDelegate {
  public:
    int count = 1000;
    // Counts requests for cells, new and reused alike, whereas createdCellCount counts only those
    // built.
    int asked = 0;
    Template rowTemplate = Template::Make<Row>("Tests/Row", [](Node* parent) {
        Node* n = Node::Create("Row", parent);
        n->AddComponent<RectTransform>();
        n->AddComponent<vel::ui::Image>();
        n->AddComponent<Row>();
        return n;
    });
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int) override { return 100; }
    CellView* GetCellView(RecyclingList& list, int i, int) override {
        ++asked;
        Row* r = list.GetCellView<Row>(rowTemplate);
        // A reused row still carries its former number, so the stamp is written on each request.
        if (r) r->filledWith = i;
        return r;
    }
};

class RecyclingListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Canvas* canvas = f.AddCanvas();
        auto* img = UiFixture::AddImage(&canvas->node(), "list", {}, {400, 650}, Color::Clear());
        img->node().AddComponent<ScrollView>();
        list = img->node().AddComponent<RecyclingList>();
        rows = canvas->node().AddComponent<Rows>();
        list->SetDelegate(rows);
        list->Reload();
    }

    // Every shown cell is the one for its place, and exactly the cells in view are shown.
    void ExpectCellsMatchView() {
        const float pos = list->scrollPosition();
        // A pull past the start makes the position negative, and the clamp keeps row 0 first.
        const int first = std::max(0, int(pos / 100));
        // A row that only touches the lower edge is not in view: at position 50 the edge is at
        // 700, where row 7 begins, so the last is 6. At 60 it is 7, which with row 0 makes eight
        // cells. With no rows the result is -1 and nothing is expected.
        const int last = std::min(rows->count - 1, int(std::ceil((pos + 650) / 100)) - 1);
        std::vector<int> shown;
        for (CellView* c : list->ActiveCells()) {
            shown.push_back(c->dataIndex());
            EXPECT_EQ(static_cast<Row*>(c)->filledWith, c->dataIndex());
            EXPECT_TRUE(c->node().activeSelf());
            // Cell i's top is i*100 below the content's top.
            auto* rt = c->node().GetComponent<RectTransform>();
            // The viewport is 650 high around y 960, so its top is at 960 + 325; scrolling down
            // lifts the content by the position.
            const float contentTop = 960 + 325 + pos;
            EXPECT_NEAR(rt->GetWorldCorners()[1].y, contentTop - 100 * c->dataIndex(), 0.01f);
        }
        std::vector<int> want;
        for (int i = first; i <= last; ++i) want.push_back(i);
        // Comparing whole lists also catches duplicates and cells out of order.
        EXPECT_EQ(shown, want) << "at position " << pos;
    }

    UiFixture f;
    RecyclingList* list = nullptr;
    Rows* rows = nullptr;
    const Vec2 centre{540, 960};
};

TEST_F(RecyclingListTest, CreatesOnlyTheCellsInView) {
    EXPECT_EQ(list->numberOfCells(), 1000);
    EXPECT_FLOAT_EQ(list->maxScrollPosition(), 100000 - 650);
    EXPECT_EQ(list->createdCellCount(), 7);  // 650 units: rows 0..6
    ExpectCellsMatchView();
}

TEST_F(RecyclingListTest, ScrollingThroughAThousandRowsReusesCells) {
    // Steps of 137 are shorter than the 650 viewport, so no row is jumped over. The modulo test
    // picks each seventh stop (0, 959, 1918 and so on) for the slower full check.
    for (float p = 0; p <= list->maxScrollPosition(); p += 137) {
        list->SetScrollPosition(p);
        f.engine->Step();
        if (int(p) % 7 == 0) ExpectCellsMatchView();
    }
    // The loop ends short of the maximum, since 99350 is not a multiple of 137, so the end is
    // visited separately.
    list->SetScrollPosition(list->maxScrollPosition());
    f.engine->Step();
    ExpectCellsMatchView();
    EXPECT_EQ(list->ActiveCells().back()->dataIndex(), 999);
    EXPECT_LE(list->createdCellCount(), 8);  // 7 in view, one more while a row straddles each edge
    EXPECT_GT(rows->asked, 990);             // every row was handed out once at least
}

TEST_F(RecyclingListTest, DraggingAndFlingingKeepTheCellsRight) {
    f.Drag(centre, centre + Vec2{0, 300}, 5);
    ExpectCellsMatchView();
    f.engine->Run(120);  // inertia
    // The drag alone gives about 240, as the first 60 unit step only begins it, so passing 300
    // proves that inertia carried on.
    EXPECT_GT(list->scrollPosition(), 300);
    ExpectCellsMatchView();
    EXPECT_LE(list->createdCellCount(), 8);
}

TEST_F(RecyclingListTest, JumpAndTweenToARow) {
    list->JumpToDataIndex(500);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 50000);
    ExpectCellsMatchView();
    // Row 20 starts at 20 * 100 = 2000, and the 30 frames run past the tween's 0.3 seconds.
    TweenScrollPosition(*list, list->ScrollPositionOf(20), 0.3f);
    f.engine->Run(30);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 2000);
    ExpectCellsMatchView();
    list->JumpToDataIndex(5000);  // past the end: the last page
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->maxScrollPosition());
}

TEST_F(RecyclingListTest, ReloadStartsOverWithNewCount) {
    list->SetScrollPosition(5000);
    f.engine->Step();
    // Three rows are 300 high, less than the viewport, so there is nothing to scroll and the old
    // position of 5000 must be dropped.
    rows->count = 3;
    list->Reload();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(list->ActiveCells().size(), 3u);
    EXPECT_FLOAT_EQ(list->maxScrollPosition(), 0);
    ExpectCellsMatchView();
    rows->count = 0;
    list->Reload();
    EXPECT_TRUE(list->ActiveCells().empty());
}

TEST_F(RecyclingListTest, BadDelegateAnswersAreSurvivable) {
    class Broken : public Component, public RecyclingListDelegate {
      public:
        int GetNumberOfCells(RecyclingList&) override { return -5; }
        float GetCellViewSize(RecyclingList&, int) override { return -1; }
        CellView* GetCellView(RecyclingList&, int, int) override { return nullptr; }
    };
    auto* broken = list->node().AddComponent<Broken>();
    list->SetDelegate(broken);
    // The capture has to exist before Reload, which is when the negative count is reported.
    ScopedLogCapture log;
    list->Reload();
    EXPECT_EQ(list->numberOfCells(), 0);
    EXPECT_TRUE(log.Contains("RecyclingList: the delegate gave a negative cell count; showing none"));
    Destroy(broken);  // a destroyed delegate reads as none
    EXPECT_EQ(list->delegate(), nullptr);
    // With no delegate left, the reload and the frame after it only have to run through without
    // crashing.
    list->Reload();
    f.engine->Step();
}

}  // namespace
