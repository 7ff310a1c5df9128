/*
 * Creates sprites as a rect of a texture and works out their texture coordinates. The rect counts
 * y from the bottom of the texture while v runs from the top, so the coordinate methods flip it.
 * Create keeps the rect inside the texture, and the methods rely on that.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace vel {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    if (!texture) return nullptr;
    // Measured before the texture is moved away in the next statement.
    const SpriteRect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, SpriteRect rect, Vec2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    if (!texture) return nullptr;
    std::shared_ptr<Sprite> s(new Sprite());
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    rect.x = std::clamp(rect.x, 0.0f, tw);
    rect.y = std::clamp(rect.y, 0.0f, th);
    // Limited by what is left after x is clamped: in a texture 100 wide, x = 90 and width = 30
    // leave 10.
    rect.width = std::clamp(rect.width, 0.0f, tw - rect.x);
    rect.height = std::clamp(rect.height, 0.0f, th - rect.y);
    // Written as a negation so that NaN is caught as well as zero and negatives.
    if (!(pixelsPerUnit > 0)) {
        Log::Warning("Sprite '" + texture->name() + "': pixels per unit must be positive; using 100");
        pixelsPerUnit = 100;
    }
    s->name_ = texture->name();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    s->border_ = border;
    return s;
}

namespace {
// The texture coordinate of a texel edge, never below it once scaled back:
// a rasteriser that turns coordinates into texels by truncating (SDL's
// software renderer) then lands on the rect's own first texel, not on the
// padding before it.
float EdgeCoordinate(float texels, float size) {
    // The division can round down; the loop then moves up one float at a time, with 2.0 giving
    // only the direction.
    float u = texels / size;
    while (u * size < texels) u = std::nextafter(u, 2.0f);
    return u;
}
}  // namespace

float Sprite::uAt(float fromLeft) const {
    return EdgeCoordinate(rect_.x + fromLeft, static_cast<float>(texture_->width()));
}

float Sprite::vAt(float fromTop) const {
    const float th = static_cast<float>(texture_->height());
    // For height 100 and a rect with y = 10 and height 30, the top edge is texel row 60; fromTop =
    // 5 gives 65, or about 0.65.
    return EdgeCoordinate(th - (rect_.y + rect_.height) + fromTop, th);
}

Vec2 Sprite::uvMin() const {
    const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
    return {EdgeCoordinate(rect_.x, tw), EdgeCoordinate(th - (rect_.y + rect_.height), th)};
}

Vec2 Sprite::uvMax() const {
    const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
    return {EdgeCoordinate(rect_.x + rect_.width, tw), EdgeCoordinate(th - rect_.y, th)};
}

}  // namespace vel
