// UIDrawList: a mesh joins an earlier batch of its texture and clip only when
// nothing drawn in between overlaps it, so the picture is the one drawing in
// order gives.

#include <gtest/gtest.h>

#include "engine/ui/UIDrawList.h"

using namespace vel;
using namespace vel::ui;

namespace {

struct FakeTexture final : Texture {
    int width() const override { return 8; }
    int height() const override { return 8; }
};

TEST(DrawList, JoinsEarlierBatchesOnlyPastMeshesItDoesNotOverlap) {
    FakeTexture card, flower, letterA, letterB;
    // Two keys side by side, each a card, a flower on it and a letter on it;
    // then a card over the first key's letter and a flower on that card.
    struct Mesh {
        const Texture* texture;
        UIBox box;
        int expectedBatch;
    };
    const Mesh meshes[] = {
        {&card, {0, 0, 100, 100}, 0},
        {&flower, {10, 10, 60, 60}, 1},
        {&letterA, {60, 60, 90, 90}, 2},
        {&card, {110, 0, 210, 100}, 0},    // past the first key's flower and letter: no overlap
        {&flower, {120, 10, 170, 60}, 1},  // past the letter A and the second card
        {&letterB, {170, 60, 200, 90}, 3},
        {&card, {50, 50, 150, 150}, 4},     // over the letter A: after it, in a batch
                                            // of its own
        {&flower, {60, 120, 110, 170}, 5},  // on that card: after it
        {&flower, {0, 300, 50, 350}, 5},    // apart from everything: the last flower batch
        {&card, {300, 300, 350, 350}, 4},   // apart too: past the flowers to the last card batch
        {&card, {15, 15, 20, 20}, 4},       // on the first flower: the last card batch is after it anyway
    };
    UIDrawList list;
    for (const Mesh& m : meshes) {
        UIBatch& b = list.BatchFor(m.texture, std::nullopt, m.box);
        size_t index = 0;
        while (&list.batch(index) != &b) ++index;
        EXPECT_EQ(int(index), m.expectedBatch) << m.box.x0 << "," << m.box.y0;
    }
    EXPECT_EQ(list.batchCount(), 6u);
}

TEST(DrawList, KeepsBatchesOfAnotherClipApart) {
    FakeTexture t;
    UIDrawList list;
    list.BatchFor(&t, std::nullopt, {0, 0, 10, 10});
    list.BatchFor(&t, RectI{0, 0, 50, 50}, {20, 20, 30, 30});
    EXPECT_EQ(list.batchCount(), 2u);
    list.BatchFor(&t, std::nullopt, {40, 40, 45, 45});  // joins the first, past a batch it does not overlap
    EXPECT_EQ(list.batchCount(), 2u);
    EXPECT_EQ(list.batch(0).boxes.size(), 2u);
}

}  // namespace
