#pragma once
// SpriteRenderer: draws a sprite on its node — any rotation and scale of the
// node and its parents (non-uniform and negative included) is drawn exactly,
// as one textured quad.
//
// - sprite: shared with the resource cache; null draws nothing.
// - color: multiplied with the picture; color.a is its opacity.
// - flipX / flipY: mirror the picture about the pivot (the hit area of the
//   node, if any, is not affected).
// - sortingLayerName / sortingOrder (from Renderable): drawing order.
// Quads wholly outside the camera's view are skipped.

#include <memory>

#include "engine/render/Describable.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace vel {

class SpriteRenderer : public Renderable, public Describable {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Draw(DrawContext& context) override;
    // Picture name and the rect on screen seen by the camera that shows this node's layer.
    void Describe(NodeDescription& out) const override;

    // The four corners in world units (bottom-left, bottom-right, top-right,
    // top-left of the unflipped picture); false without a sprite.
    bool WorldCorners(Vec2 (&corners)[4]) const;
    // Axis-aligned world bounds (min, max); zero size at the node without a sprite.
    std::pair<Vec2, Vec2> WorldBounds() const;
};

}  // namespace vel
