// The demo's widgets: built whole, the list recycles, the button counts.

#include <gtest/gtest.h>

#include "ui/UiTestSupport.h"
#include "app/DemoWidgets.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {

TEST(DemoWidgets, ShowsAColumnAGridAndAThousandRowList) {
    UiFixture f;
    Canvas* canvas = AddDemoWidgets(nullptr);
    ASSERT_NE(canvas, nullptr);
    f.engine->Run(2);
    Node& root = canvas->node();
    auto* list = root.FindInDescendants("DemoList")->GetComponent<RecyclingList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numberOfCells(), 1000);
    EXPECT_LE(list->createdCellCount(), 9);  // 832 units of view over 120-unit rows
    Node* grid = root.FindInDescendants("TileGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->childCount(), 6u);

    // Pressing the button counts, through the same dump rect a script would tap.
    Node* button = root.FindInDescendants("DemoButton");
    NodeDescription d;
    button->GetComponent<RectTransform>()->Describe(d);
    ASSERT_TRUE(d.screenRect);
    f.Tap({d.screenRect->centerX(), d.screenRect->centerY()});
    EXPECT_EQ(button->FindInDescendants("Label")->GetComponent<Text>()->text(), "Pressed 1");
}

}  // namespace
