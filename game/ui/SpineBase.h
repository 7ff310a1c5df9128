#pragma once
// SpineBase: the operations the game needs of a skeleton drawn in the world —
// tracks with time scale and mixing, random idles, fading, skins and the
// forwarding of the skeleton's custom events.
//
// - SetAnim(...) plays a named animation on a track, remembers the entry in
//   `trackEntry`, sets its time scale and mix duration, hooks callBack to
//   every completed pass and eventCallback to its custom events, and returns
//   the animation's duration in seconds. Without a skeleton (or for a name it
//   does not have) callBack runs at once and the result is 0.
// - Fade(appear, seconds, callback): from alpha 0 to 1 (or 1 to 0), always
//   starting at that end, with the default easing; a new fade kills the one
//   in progress, and deactivation kills it too — neither runs its callback.
// - HasAnim(name): true when some animation's name CONTAINS `name`; an empty
//   name logs "animationName cannot be null." and gives false.
// - AnimationEvent: every custom event of the skeleton, with its entry.
// `animmation` defaults to the SkeletonRenderer on the same node.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/Signal.h"

namespace vel {
class AnimationState;
class SkeletonRenderer;
}  // namespace vel

class SpineBase : public vel::Component {
  public:
    vel::Ref<vel::SkeletonRenderer> animmation;                                    // the skeleton this component drives
    std::vector<std::string> idleAnimNames;                                        // idles DOAnimIdle chooses from
    std::shared_ptr<vel::TrackEntry> trackEntry;                                   // the entry of the last SetAnim
    vel::Tween tween;                                                              // the fade in progress
    vel::ui::Signal<vel::TrackEntry&, const vel::AnimationEvent&> AnimationEvent;  // forwarded events

    vel::SkeletonRenderer* Anim() const { return animmation.Get(); }

    void OnCreate() override;
    virtual float SetAnim(int trackIndex, const std::string& animationName, bool loop,
                          std::function<void()> callBack = nullptr,
                          std::function<void(const vel::AnimationEvent&)> eventCallback = nullptr, float timeScale = 1,
                          float mixDuration = 0);
    // SetAnim with a uniformly drawn idle name; 0 (logged) when there is none.
    virtual float DOAnimIdle(int trackIndex, bool loop, std::function<void()> callBack = nullptr);
    // SetAnim without callbacks; returns the track time of track 0's current entry.
    float SetTimeAnim(int trackIndex, const std::string& animationName, bool loop);
    void Fade(bool appear, float timeFade, std::function<void()> callback = nullptr);
    bool HasAnim(std::string_view animationName) const;
    // The drawing order of the skeleton's renderer.
    void SetOrder(int order);
    // A new skin "Skin" made of the named skins, in order; slots back to setup pose.
    void SetSkin(const std::vector<std::string>& names);
    // Puts every slot back to its setup pose.
    void CheckPos();

    void OnDisable() override;
    void OnDestroy() override;

  private:
    vel::AnimationState* State() const;
    void Listen();
    vel::AnimationState* listened_ = nullptr;
    int listener_ = 0;
};
