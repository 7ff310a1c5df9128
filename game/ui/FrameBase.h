#pragma once
// FrameBase: a screen panel that shows and hides itself, each with an
// optional animation. Every screen of the game derives from it; the scene's
// FrameManager creates frames from templates and shows them.
//
// - Show(onCompleted): activates the frame, starts OnShow(none, false) and
//   calls onCompleted AT ONCE — before the show animation has run.
// - OnShow(onCompleted, instant): activates the frame, brings it to the front
//   of its siblings (a frame shown last draws over every other frame of its
//   registry, and the back key treats it as the top one), resets the hide
//   animation (cutting a hide in progress off), then plays the show animation
//   with onCompleted as its completion; with `instant` or no show animation
//   onCompleted runs at once. Subclasses fill their contents and call this.
// - Hide(onCompleted, instant): resets the show animation (cutting a show off),
//   plays the hide animation and, when it ends, deactivates the frame and calls
//   onHidden(frame) then onCompleted; with `instant` or no hide animation all
//   three happen at once. The frame stays active while its hide animation runs.
// - IsVisible(): active and not on its way out (no hide animation running).
// - BlocksBackKey(): a panel that, while visible, takes the back key and does
//   nothing with it (the "no connection" panel); false here.
// Showing a frame never hides another: each frame hides itself.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class UIAnimation;
class FrameManager;

class FrameBase : public vel::Component {
  public:
    std::function<void(FrameBase*)> onHidden;  // after every finished hide, with this frame
    vel::Ref<UIAnimation> showAnimation;       // played by OnShow; none: show at once
    vel::Ref<UIAnimation> hideAnimation;       // played by Hide; none: hide at once
    vel::Ref<FrameManager> uiManager;          // the registry that created the frame

    // Activates and starts showing; onCompleted runs at once.
    void Show(std::function<void()> onCompleted = nullptr);
    virtual void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false);
    virtual void Hide(std::function<void()> onCompleted = nullptr, bool instant = false);

    // Active and not playing its hide animation.
    bool IsVisible() const;
    // While visible, the back key stops here and does nothing.
    virtual bool BlocksBackKey() const { return false; }

    void SetActionHide(std::function<void(FrameBase*)> action) { onHidden = std::move(action); }
    void Init(FrameManager* manager);

  private:
    void FinishHide(const std::function<void()>& onCompleted);
    bool hiding_ = false;  // the hide animation is running
};
