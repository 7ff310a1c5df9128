#pragma once
// SkeletonAnimator: a skeleton and its animation state, advanced together —
// the part the world renderer and the UI graphic share.
//
// - SetData() makes a fresh skeleton (setup pose, "default" skin) and state.
// - Advance(seconds) moves the state (events and completions fire here),
//   poses the skeleton and updates its world transforms.
// - BuildMesh() lists the triangles of every slot that shows a picture of the
//   atlas, in slot order, in skeleton pixels (y up) with the slot's colour ×
//   the skeleton's colour.
// Without data everything is empty and nothing fails.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonData.h"

namespace vel {

struct SkeletonVertex {
    Vec2 position;  // skeleton pixels, y up
    Vec2 uv;        // atlas, origin top-left
    Color color;
};

class SkeletonAnimator {
  public:
    void SetData(std::shared_ptr<const SkeletonData> data);
    bool hasData() const { return data_ != nullptr; }
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Null without data.
    Skeleton* skeleton() { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }
    SkeletonAtlas* atlas() { return atlas_.get(); }

    void Advance(float seconds);
    // Re-poses the skeleton from the state without moving time.
    void Pose();
    void BuildMesh(std::vector<SkeletonVertex>& vertices, std::vector<int>& indices) const;

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::shared_ptr<SkeletonAtlas> atlas_;
};

}  // namespace vel
