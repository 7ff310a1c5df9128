#pragma once
// Sprite: a picture to draw — a rectangle of a texture, a pivot and a scale
// from pixels to world units.
//
// - rect: the texture pixels it shows, origin at the texture's bottom-left.
// - pivot: the point that sits on the node's position, 0..1 of the rect from
//   its bottom-left (0.5, 0.5 = centre).
// - pixelsPerUnit: texture pixels per world unit (100: a 200 px wide picture
//   is 2 units wide).
// - border: left, bottom, right, top pixels kept unscaled by sliced UI images.
// The sprite shares its texture (the resource cache, other sprites of an
// atlas); the texture lives as long as any sprite of it.
//
//   auto tex = device.CreateTexture(image, "Rose");
//   auto rose = Sprite::Create(tex);                    // whole texture, centred
//   auto leaf = Sprite::Create(tex, {0, 0, 64, 64}, {0.5f, 0}, 100);

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace vel {

struct SpriteRect {
    float x = 0, y = 0, width = 0, height = 0;  // texture pixels, origin bottom-left
    constexpr bool operator==(const SpriteRect&) const = default;
};

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
  public:
    // The whole texture. Null texture: null sprite.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    // A part of the texture; the rect is clamped to the texture, a
    // non-positive pixels-per-unit falls back to 100 (logged).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, SpriteRect rect, Vec2 pivot,
                                          float pixelsPerUnit, SpriteBorder border = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    SpriteRect rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    SpriteBorder border() const { return border_; }

    // Size in world units (rect / pixels per unit).
    Vec2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Local bounds around the pivot: bottom-left and top-right corners in units.
    Vec2 localMin() const { return {-pivot_.x * size().x, -pivot_.y * size().y}; }
    Vec2 localMax() const { return {(1 - pivot_.x) * size().x, (1 - pivot_.y) * size().y}; }
    // Texture coordinates of the rect for the device (0..1, origin top-left).
    Vec2 uvMin() const;  // top-left corner
    Vec2 uvMax() const;  // bottom-right corner
    // The same for a line through the rect: `fromLeft` texels right of its
    // left edge, `fromTop` texels below its top edge (nine-slice lines).
    float uAt(float fromLeft) const;
    float vAt(float fromTop) const;

  private:
    Sprite() = default;
    std::string name_;
    std::shared_ptr<Texture> texture_;
    SpriteRect rect_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
    SpriteBorder border_;
};

}  // namespace vel
