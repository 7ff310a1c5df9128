/*
 * Plays animations on a UI skeleton, changes its skin and tints its slots. Completions reach
 * callers by two routes: SetAnim hooks its callback to the one entry it starts, while Listen hooks
 * the whole state and leads to OnAnyComplete, which fires evtComplate. SetAnim calls Listen each
 * time, so the second route follows the graphic to a new state.
 */
#include "game/ui/SpineUIBase.h"

#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Node.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/core/Logs.h"

void SpineUIBase::OnCreate() {
    if (!animmation) animmation = node().GetComponent<vel::ui::SkeletonGraphic>();
    Listen();
}

void SpineUIBase::OnDisable() { evtComplate = nullptr; }

void SpineUIBase::OnDestroy() {
    evtComplate = nullptr;
    auto* graphic = animmation.Get();
    // The listener is removed only while the graphic still reports the state it was added to; an
    // outdated pointer is never followed.
    if (graphic && graphic->state() == listened_ && listened_) listened_->RemoveListener(listener_);
    listened_ = nullptr;
}

void SpineUIBase::Listen() {
    auto* graphic = animmation.Get();
    vel::AnimationState* state = graphic ? graphic->state() : nullptr;
    if (!state || state == listened_) return;
    listened_ = state;
    // The state belongs to the graphic, which may outlive this component.
    listener_ = state->AddCompleteListener([self = vel::Ref<SpineUIBase>(this)](vel::TrackEntry&) {
        if (SpineUIBase* spine = self.Get()) spine->OnAnyComplete();
    });
}

void SpineUIBase::OnAnyComplete() {
    if (!evtComplate) return;
    // The action is moved out and the field cleared before the call, so the action can set a new
    // evtComplate for the next completion. Clearing afterwards would wipe that out.
    auto action = std::move(evtComplate);
    evtComplate = nullptr;
    action();
}

void SpineUIBase::SetAnim(int /*trackIndex*/, const std::string& animationName, bool loop,
                          std::function<void()> callBack) {
    auto* graphic = animmation.Get();
    if (!graphic || !graphic->state()) {
        if (callBack) callBack();
        return;
    }
    Listen();
    auto entry = graphic->state()->SetAnimation(0, animationName, loop);
    if (!entry) {  // unknown name, logged by the runtime
        if (callBack) callBack();
        return;
    }
    if (callBack) entry->AddCompleteListener([callBack = std::move(callBack)](vel::TrackEntry&) { callBack(); });
}

void SpineUIBase::AnimIdle(int trackIndex, bool loop, std::function<void()> callBack) {
    SetAnim(trackIndex, animIdle, loop, std::move(callBack));
}

void SpineUIBase::AddSkin(const std::string& skinName) {
    auto* graphic = animmation.Get();
    vel::Skeleton* skeleton = graphic ? graphic->skeleton() : nullptr;
    if (!skeleton) return;
    if (!skeleton->SetSkin(skinName)) Logs::LogWarning("[SpineUIBase] No skin " + skinName);
}

void SpineUIBase::SetSkin(const std::string& skinName) {
    auto* graphic = animmation.Get();
    vel::Skeleton* skeleton = graphic ? graphic->skeleton() : nullptr;
    if (!skeleton) return;
    const vel::Skin* skin = skeleton->data().FindSkin(skinName);
    // An unknown name returns before anything changes, so the current skin and slot poses stay as
    // they are.
    if (!skin) {
        Logs::LogWarning("[SpineUIBase] No skin " + skinName);
        return;
    }
    skeleton->SetSkin(*skin);
    skeleton->SetSlotsToSetupPose();
}

void SpineUIBase::SetSkinByColor(vel::Color color) {
    auto* graphic = animmation.Get();
    vel::Skeleton* skeleton = graphic ? graphic->skeleton() : nullptr;
    if (!skeleton) return;
    auto listed = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (vel::Slot& slot : skeleton->slots()) {
        const std::string& name = slot.name();
        // Ignoring is tested first, so a slot that is also in lstSlotWeapon keeps its colour. The
        // name test is case-sensitive and matches anywhere: "eff_1" is skipped, "Eff_1" is not.
        if (listed(ignoreSlots, name) || name.find("eff") != std::string::npos) {
            Logs::Log("Ignore " + name);
        } else if (listed(lstSlotWeapon, name)) {
            // Weapon slots get this fixed colour whatever the color argument is.
            slot.SetColor({0, 0, 1, 1});
        } else {
            slot.SetColor(color);
        }
    }
}
