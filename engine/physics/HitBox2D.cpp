#include "engine/physics/HitBox2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace vel {

bool HitBox2D::OverlapPoint(Vec2 worldPoint) const {
    const Affine2& m = transform().localToWorld();
    // A flattened node has no inverse; Affine2::Inverse would hand back the
    // identity and make the box hit points it does not cover.
    if (std::fabs(m.Determinant()) < 1e-12f) return false;
    const Vec2 local = m.Inverse().TransformPoint(worldPoint) - offset;
    // A small tolerance keeps points on an edge inside after the round trip
    // through a rotated matrix.
    const float eps = 1e-4f;
    const float hw = std::fabs(size.x) * 0.5f, hh = std::fabs(size.y) * 0.5f;
    return std::fabs(local.x) <= hw + eps * (hw + 1) && std::fabs(local.y) <= hh + eps * (hh + 1);
}

Vec2 HitBox2D::WorldCenter() const { return transform().TransformPoint(offset); }

std::array<Vec2, 4> HitBox2D::WorldCorners() const {
    const Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    const Transform& t = transform();
    return {t.TransformPoint(offset + Vec2{-h.x, -h.y}), t.TransformPoint(offset + Vec2{h.x, -h.y}),
            t.TransformPoint(offset + Vec2{h.x, h.y}), t.TransformPoint(offset + Vec2{-h.x, h.y})};
}

}  // namespace vel
