#pragma once
// Skeleton: one live instance of a SkeletonData — the current pose of every
// bone, the colour and picture of every slot, the skin and the overall alpha.
//
// - Bones hold local values (x, y, rotation, scale); UpdateWorldTransform()
//   composes them, parents first, into `world` (skeleton pixels, y up).
// - Slots hold their colour (set by the game, e.g. tinting) and the animated
//   alpha (set by animations each frame); drawn alpha = colour alpha ×
//   animated alpha × skeleton alpha.
// - SetSkin replaces the pictures of the slots that the skin names; the others
//   keep their setup picture. SetSlotsToSetupPose puts every slot back to its
//   setup colour and to the picture of the current skin (or its setup one).
// The data is shared and must not change while skeletons use it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace vel {

struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Affine2 world;  // skeleton space, after UpdateWorldTransform
    const std::string& name() const { return data->name; }
};

struct Slot {
    const SlotData* data = nullptr;
    Color color;              // the slot's own colour
    float animatedAlpha = 1;  // from the animations, reset every frame
    std::string attachment;   // picture path shown, empty: nothing
    const std::string& name() const { return data->name; }
    int bone() const { return data->bone; }
    void SetColor(Color c) { color = c; }
};

class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // The skin of that name in the data; false (nothing changes) when absent.
    bool SetSkin(std::string_view skinName);
    // A copy of `skin` becomes the current skin (combined skins may be temporary).
    void SetSkin(const Skin& skin);
    // Null until a skin is set (or the data's "default" skin was applied).
    const Skin* skin() const { return skin_.get(); }

    // The whole skeleton's colour; alpha fades everything at once.
    Color color = Color::White();
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    void UpdateWorldTransform();

  private:
    void ApplySkinAttachments();
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::shared_ptr<const Skin> skin_;
};

}  // namespace vel
