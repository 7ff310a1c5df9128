// A fixed-width block shrinks to fit a narrower parent and never grows.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/FitWidth.h"

using namespace vel;

TEST(FitWidth, ABlockShrinksEvenlyToItsParentsWidthAndNeverGrows) {
    struct Case {
        float parentWidth, expectedScale;
    };
    // The margin of 6 counts on both sides. A parent of 1066 leaves 1054, exactly the block's
    // width, so the scale is 1; 539 leaves 527, half of it, so 0.5. At 2000 the scale is capped at
    // 1, and a parent of width 0 leaves the block unscaled.
    const Case cases[] = {{1066, 1}, {2000, 1}, {539, 0.5f}, {0, 1}};
    for (const Case& c : cases) {
        Engine engine;
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
        Node* parent = Node::Create("parent", canvas);
        parent->AddComponent<ui::RectTransform>()->SetSizeDelta({c.parentWidth, 400});
        Node* block = Node::Create("block", parent);
        block->AddComponent<ui::RectTransform>()->SetSizeDelta({1054, 338});
        block->AddComponent<FitWidth>()->margin = 6;
        engine.Step();
        EXPECT_FLOAT_EQ(block->transform().localScale().x, c.expectedScale) << c.parentWidth;
        EXPECT_FLOAT_EQ(block->transform().localScale().y, c.expectedScale) << c.parentWidth;
    }
}
