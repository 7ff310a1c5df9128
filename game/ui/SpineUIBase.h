#pragma once
// SpineUIBase: the few operations the game needs of a skeleton drawn in the
// UI (the loading screen's logo, the home screen's figure).
//
// - SetAnim(track, name, loop, callBack): plays `name` on track 0 (every
//   caller plays on track 0); callBack runs at the end of every pass (each
//   loop, or once). Without a skeleton — or with a name the skeleton does
//   not have — callBack runs at once, so the caller's flow goes on.
// - evtComplate: a one-shot action for the next completion on any track; it
//   is cleared when it runs, by Stop(), and when the component is deactivated
//   or destroyed.
// - Skins: AddSkin sets a skin by name; SetSkin also puts the slots back to
//   their setup pose. SetSkinByColor tints every slot except the ignored ones
//   (listed, or named with "eff"/"effect"); weapon slots become opaque blue.
// `animmation` defaults to the SkeletonGraphic on the same node.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/SkeletonGraphic.h"

namespace vel {
class AnimationState;
}
namespace vel::ui {
class SkeletonGraphic;
}

class SpineUIBase : public vel::Component {
  public:
    vel::Ref<vel::ui::SkeletonGraphic> animmation;  // the skeleton this component drives
    std::string animIdle;                           // the idle animation's name
    std::vector<std::string> ignoreSlots;           // left alone by SetSkinByColor
    std::vector<std::string> lstSlotWeapon;         // coloured blue by SetSkinByColor
    std::function<void()> evtComplate;              // once, at the next completion on any track

    const std::string& StrAnimIdle() const { return animIdle; }
    vel::ui::SkeletonGraphic* AnimSke() const { return animmation.Get(); }

    void SetAnim(int trackIndex, const std::string& animationName, bool loop, std::function<void()> callBack = nullptr);
    void AnimIdle(int trackIndex, bool loop, std::function<void()> callBack = nullptr);
    // Drops evtComplate; the animation goes on.
    void Stop() { evtComplate = nullptr; }
    void AddSkin(const std::string& skinName);
    void SetSkin(const std::string& skinName);
    void SetSkinByColor(vel::Color color);

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // Listens to the completions of the skeleton's current state (again after new data).
    void Listen();
    void OnAnyComplete();
    vel::AnimationState* listened_ = nullptr;
    int listener_ = 0;
};
