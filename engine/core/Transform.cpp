/*
 * Keeps a node's local position, rotation and scale and derives world values from them. Setters
 * mark the subtree dirty, and localToWorld rebuilds a matrix only when it is next asked for. World
 * z, rotation and scale are not read from that 2D matrix but gathered by walking up the parents.
 */
#include "engine/core/Transform.h"

#include "engine/core/Node.h"

namespace vel {

void Transform::SetLocalPosition(Vec3 p) {
    // The driver hears of the write before it is stored; SetDrivenLocalPosition skips this notice.
    if (driver_) driver_->LocalPositionWritten(p.xy());
    SetDrivenLocalPosition(p);
}
void Transform::SetDrivenLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::MarkDirty() {
    // Descendants whose matrix is already dirty have dirty children too.
    if (dirty_) {
        ++version_;
        return;
    }
    dirty_ = true;
    ++version_;
    for (size_t i = 0; i < node_.childCount(); ++i) node_.child(i)->transform().MarkDirty();
}

unsigned Transform::version() const {
    // Cleaning first matters: a dirty ancestor stops MarkDirty early, so without this a later
    // change above would not raise this node's version.
    localToWorld();
    return version_;
}

const Affine2& Transform::localToWorld() const {
    if (!dirty_) return world_;
    const Affine2 local = Affine2::TRS(localPosition_.xy(), localRotation_, localScale_.xy());
    // The parent's matrix goes on the left, so the local transform applies first. The recursion
    // cleans every ancestor on the way.
    world_ = node_.parent() ? node_.parent()->transform().localToWorld() * local : local;
    dirty_ = false;
    return world_;
}

Vec3 Transform::position() const {
    const Affine2& m = localToWorld();
    float z = localPosition_.z;
    // Depths simply add up, untouched by scale: z 1 under a parent at z 5 gives 6.
    for (Node* p = node_.parent(); p; p = p->parent()) z += p->transform().localPosition_.z;
    return {m.tx, m.ty, z};
}

float Transform::rotation() const {
    float r = localRotation_;
    for (Node* p = node_.parent(); p; p = p->parent()) {
        const Vec3 s = p->transform().localScale_;
        // A mirrored ancestor turns rotations the other way.
        if ((s.x < 0) != (s.y < 0)) r = -r;
        r += p->transform().localRotation_;
    }
    return r;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Node* p = node_.parent(); p; p = p->parent()) {
        const Vec3 ps = p->transform().localScale_;
        // Multiplied per axis with rotations ignored: (2, 1, 1) under (3, -1, 1) gives (6, -1, 1).
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

void Transform::SetPosition(Vec3 world) {
    Vec2 local = node_.parent() ? node_.parent()->transform().InverseTransformPoint(world.xy()) : world.xy();
    float parentZ = 0;
    for (Node* p = node_.parent(); p; p = p->parent()) parentZ += p->transform().localPosition_.z;
    // Undoes the sum made in position(): world z 6 under ancestors totalling 5 stores 1. Going
    // through SetLocalPosition also informs the driver.
    SetLocalPosition({local.x, local.y, world.z - parentZ});
}

void Transform::SetRotation(float worldDegrees) {
    const float parentRot = node_.parent() ? node_.parent()->transform().rotation() : 0.0f;
    SetLocalRotation(worldDegrees - parentRot);
}

}  // namespace vel
