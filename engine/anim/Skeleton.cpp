/*
 * Holds the live pose of one skeleton: it copies setup values from the shared data, puts the
 * skin's pictures on the slots and composes local bone values into world transforms. Bones and
 * slots point into the data, which the skeleton keeps alive through its shared pointer. Changing
 * local values has no effect on the world transforms until UpdateWorldTransform runs again.
 */
#include "engine/anim/Skeleton.h"

namespace vel {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Null data becomes an empty skeleton, so the other methods can use data_ unchecked.
    if (!data_) data_ = std::make_shared<SkeletonData>();
    bones_.resize(data_->bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
    // Must come before the setup pose, which puts the current skin's pictures on the slots.
    if (const Skin* def = data_->FindSkin("default")) skin_ = std::make_shared<Skin>(*def);
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : slots_) {
        s.color = s.data->color;
        s.animatedAlpha = 1;
        s.attachment = s.data->attachment;
    }
    // Runs last, so that the skin's pictures win over the setup ones just written.
    ApplySkinAttachments();
}

bool Skeleton::SetSkin(std::string_view skinName) {
    const Skin* skin = data_->FindSkin(skinName);
    if (!skin) return false;
    SetSkin(*skin);
    return true;
}

void Skeleton::SetSkin(const Skin& skin) {
    skin_ = std::make_shared<Skin>(skin);
    // Slots the new skin does not name keep the picture they have now, even one from the former
    // skin; SetSlotsToSetupPose resets those.
    ApplySkinAttachments();
}

void Skeleton::ApplySkinAttachments() {
    if (!skin_) return;
    for (const auto& [slot, path] : skin_->attachments())
        if (slot >= 0 && static_cast<size_t>(slot) < slots_.size()) slots_[static_cast<size_t>(slot)].attachment = path;
}

void Skeleton::UpdateWorldTransform() {
    // A parent must come before its children in the data; otherwise a child would be composed with
    // its parent's transform from the previous call.
    for (Bone& b : bones_) {
        const Affine2 local = Affine2::TRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
        b.world = b.data->parent >= 0 ? bones_[static_cast<size_t>(b.data->parent)].world * local : local;
    }
}

}  // namespace vel
