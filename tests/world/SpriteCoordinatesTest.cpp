// Texture coordinates of sprite rects: scaled back by the texture's size they
// land on the rect's own texel lines, never a hair before them. SDL's
// software renderer truncates coordinate times size to a texel, so a
// coordinate a rounding below its line would show the atlas padding (or a
// neighbour) along the rect's edge.

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"

using namespace vel;

namespace {

struct SizedTexture final : Texture {
    SizedTexture(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    int w_, h_;
};

TEST(SpriteCoordinates, EveryTexelLineOfAnAtlasScalesBackOntoItself) {
    // The generated atlases' sizes, and a power of two for comparison.
    for (const auto& [w, h] : {std::pair{3380, 776}, {264, 3432}, {1504, 132}, {256, 384}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto tex = std::make_shared<SizedTexture>(w, h);
        int wrong = 0;
        for (int x = 0; x + 4 <= w; x += 3) {
            auto s = Sprite::Create(tex, {float(x), 0, 4, float(h)}, {0.5f, 0.5f}, 100);
            const float u0 = s->uvMin().x, u1 = s->uvMax().x, mid = s->uAt(2);
            wrong += int(u0 * float(w)) != x || int(u1 * float(w)) != x + 4 || int(mid * float(w)) != x + 2;
            // ... and no further off than rounding.
            wrong += u0 * float(w) - float(x) > 1e-3f;
        }
        for (int y = 0; y + 4 <= h; y += 3) {
            // Sprite rects count from the bottom; coordinates from the top.
            auto s = Sprite::Create(tex, {0, float(y), float(w), 4}, {0.5f, 0.5f}, 100);
            const int top = h - y - 4;
            wrong += int(s->uvMin().y * float(h)) != top || int(s->uvMax().y * float(h)) != top + 4 ||
                     int(s->vAt(1) * float(h)) != top + 1;
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
