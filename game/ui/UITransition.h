#pragma once
// UITransition: one tweened change of one property of one UI element — the
// building block of a UIAnimation (UIScale, UIAnchorPosition).
//
// - DoTransition(onCompleted) puts the element in its start state and tweens
//   it to its end state after `delay` seconds, over `duration` seconds, with
//   `ease`; onCompleted runs when the tween ends. Without a target nothing
//   happens and onCompleted never runs.
// - ResetState() puts the element back in its start state and kills the
//   running tween without completing it.
// - Stop() kills the running tween where it is (no completion).
// - Tweens run on scaled time unless `unscaled` is set (a popup's own panel
//   animation sets it so it plays while the game's time scale is 0).

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Easing.h"
#include "engine/core/Tween.h"

class UITransition : public vel::Component {
  public:
    float delay = 0;                     // seconds before the change starts
    float duration = 0.5f;               // seconds the change lasts
    vel::Ease ease = vel::Ease::Linear;  // the easing curve
    bool unscaled = false;               // run on unscaled time
    vel::Tween Tween;                    // the tween the last DoTransition started

    float Duration() const { return duration; }
    float Delay() const { return delay; }
    vel::Ease Ease() const { return ease; }
    // duration + delay: when the transition ends, counted from its start.
    float TotalDuration() const { return duration + delay; }

    // Puts the target in its start state and kills the running tween.
    virtual void ResetState() = 0;
    // Starts the change; onCompleted (may be empty) runs when it ends.
    virtual void DoTransition(std::function<void()> onCompleted) = 0;

    // Kills the running tween where it is; its completion never runs.
    void Stop();

  protected:
    // Applies delay, ease, time mode and completion to a new tween and keeps it.
    void Start(vel::Tween tween, std::function<void()> onCompleted);
};
