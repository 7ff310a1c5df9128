#pragma once
// HitBox2D: a rectangle on a node that point queries can hit.
//
// The box lives in the node's local space: centred on `offset`, `size` wide and
// high, so it turns, scales and mirrors with the node and its parents. A world
// point is inside when its local coordinates fall in the box, edges included.
// A node scaled to zero on an axis has no area and is never hit.
//
// - size:      local units, default (1, 1); a negative extent counts as positive.
// - offset:    local units from the node's origin, default (0, 0).
// - isTrigger: reports touches and takes no part in collisions; queries return
//              trigger and solid boxes alike unless asked otherwise.
// - enabled:   the component's own switch; disabled boxes and boxes on inactive
//              nodes are never hit.
//
// Usage:
//     auto* box = node->AddComponent<vel::HitBox2D>();
//     box->size = {2, 3};
//     box->isTrigger = true;
//     auto hits = vel::Physics2D::OverlapPointAll(worldPoint, vel::Layers::Mask({"InteractObj"}));

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vel {

class HitBox2D : public Component {
  public:
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    bool isTrigger = false;

    // True when the world point lies in the box (edges included). Ignores `enabled`.
    bool OverlapPoint(Vec2 worldPoint) const;
    // The box centre in world space.
    Vec2 WorldCenter() const;
    // The four corners in world space, counter-clockwise from the local bottom-left.
    std::array<Vec2, 4> WorldCorners() const;
};

}  // namespace vel
