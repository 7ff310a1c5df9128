#pragma once
// Transform: a node's placement relative to its parent.
//
// Local position (Vec3; z is kept but does not affect 2D drawing), rotation
// about the screen axis in degrees (counter-clockwise), local scale (Vec3; x and
// y matter, negative values mirror). World values compose up the parent chain.
// The world matrix is computed lazily: setters mark this transform and its
// descendants dirty, a read rebuilds it.

#include "engine/core/Math.h"

namespace vel {

class Node;

class Transform {
public:
    explicit Transform(Node& owner) : node_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec3 s);

    Vec3 position() const;    // world position (z: sum of local z's)
    float rotation() const;   // world rotation in degrees
    Vec3 lossyScale() const;  // world scale; exact without skew
    void SetPosition(Vec3 world);
    void SetRotation(float worldDegrees);

    const Affine2& localToWorld() const;
    Affine2 worldToLocal() const { return localToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return localToWorld().TransformPoint(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return worldToLocal().TransformPoint(world); }
    Vec2 TransformVector(Vec2 local) const { return localToWorld().TransformVector(local); }
    Vec2 InverseTransformVector(Vec2 world) const { return worldToLocal().TransformVector(world); }

    Node& node() const { return node_; }
    // Bumped on every change of this transform or an ancestor; lets caches
    // (render lists, UI layout) know they are stale.
    unsigned version() const;

    void MarkDirty();

private:
    Node& node_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_ = Vec3::One();
    mutable Affine2 world_{};
    mutable bool dirty_ = true;
    mutable unsigned version_ = 1;
};

}  // namespace vel
