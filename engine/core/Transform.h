#pragma once
// Transform: a node's placement relative to its parent.
//
// Local position (Vec3; z is kept but does not affect 2D drawing), rotation
// about the screen axis in degrees (counter-clockwise), local scale (Vec3; x and
// y matter, negative values mirror). World values compose up the parent chain.
// The world matrix is computed lazily: setters mark this transform and its
// descendants dirty, a read rebuilds it.
//
// A node whose local x/y are computed by a component (a UI rect placed by
// layout) has that component as its PositionDriver: every position written
// through the transform (SetLocalPosition, SetPosition, the transform tweens)
// is passed to the driver first, which stores it in its own terms so that
// the next computation gives the same place back.

#include "engine/core/Math.h"

namespace vel {

class Node;

class PositionDriver {
  public:
    // `local` is about to become the node's local x/y.
    virtual void LocalPositionWritten(Vec2 local) = 0;

  protected:
    ~PositionDriver() = default;
};

class Transform {
  public:
    explicit Transform(Node& owner) : node_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    // For the driver itself: writes the position without telling it.
    void SetDrivenLocalPosition(Vec3 p);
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

    PositionDriver* positionDriver() const { return driver_; }

  private:
    friend class Node;
    friend class Engine;
    Node& node_;
    PositionDriver* driver_ = nullptr;  // a component of node_ (see Node::Attach)
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_ = Vec3::One();
    mutable Affine2 world_{};
    mutable bool dirty_ = true;
    mutable unsigned version_ = 1;
};

}  // namespace vel
