/*
 * Ties a skeleton, its animation state and its picture atlas to the same data and turns the
 * current pose into triangles. Advancing moves the state, writes the local pose and then composes
 * the world transforms that BuildMesh reads. The mesh is therefore only as recent as the last
 * Advance or Pose.
 */
#include "engine/anim/SkeletonAnimator.h"

namespace vel {

void SkeletonAnimator::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    if (!data_) {
        skeleton_.reset();
        state_.reset();
        atlas_.reset();
        return;
    }
    skeleton_ = std::make_unique<Skeleton>(data_);
    state_ = std::make_unique<AnimationState>(data_);
    atlas_ = SkeletonAtlas::For(data_);
}

void SkeletonAnimator::Advance(float seconds) {
    if (!state_) return;
    // Listeners run in here, before posing, so an animation they start already shows in this
    // frame's pose.
    state_->Update(seconds);
    Pose();
}

void SkeletonAnimator::Pose() {
    if (!state_) return;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonAnimator::BuildMesh(std::vector<SkeletonVertex>& vertices, std::vector<int>& indices) const {
    // Cleared before the early return, so without data the caller gets an empty mesh instead of
    // the previous one.
    vertices.clear();
    indices.clear();
    if (!skeleton_ || !atlas_) return;
    const Color tint = skeleton_->color;
    for (const Slot& slot : skeleton_->slots()) {
        if (slot.attachment.empty()) continue;
        const AtlasRegion* region = atlas_->Find(slot.attachment);
        if (!region) continue;
        const Color c{slot.color.r * tint.r, slot.color.g * tint.g, slot.color.b * tint.b,
                      slot.color.a * slot.animatedAlpha * tint.a};
        if (c.a <= 0) continue;
        const Affine2& m = skeleton_->bones()[static_cast<size_t>(slot.bone())].world;
        // The picture's pivot sits on the bone's origin.
        const float x0 = -region->pivot.x * region->width, x1 = x0 + region->width;
        const float y0 = -region->pivot.y * region->height, y1 = y0 + region->height;
        const int base = static_cast<int>(vertices.size());
        // y points up in the skeleton but v points down in the atlas, so the top edge y1 takes
        // uvMin.y.
        vertices.push_back({m.TransformPoint({x0, y1}), {region->uvMin.x, region->uvMin.y}, c});  // top-left
        vertices.push_back({m.TransformPoint({x1, y1}), {region->uvMax.x, region->uvMin.y}, c});  // top-right
        vertices.push_back({m.TransformPoint({x1, y0}), {region->uvMax.x, region->uvMax.y}, c});  // bottom-right
        vertices.push_back({m.TransformPoint({x0, y0}), {region->uvMin.x, region->uvMax.y}, c});  // bottom-left
        // Two triangles share the top-left to bottom-right diagonal; the second quad has base 4
        // and gives 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

}  // namespace vel
