#pragma once
// ContinentsFrame: the first-run continent chooser of "Language" — a
// scrolling list of continent tabs (a TabManager) between a top and a bottom
// margin kept free for ads, an optional native ad, and a select button.
//
// - First frame: the list spans the full width and the height between the
//   margins of the registry's root rect (anchors (0, botBanner/H) to
//   (1, 1 − topBanner/H), offsets 0).
// - Show: btn_Select hidden; the remembered tab highlighted (and
//   HalderSelect run with it); the native slot shown; the hold timer (timeHold
//   s) and the self-close timer (timeCount s) started anew, both on unscaled
//   time. Hold over: canShowV, and StartSkip when a tab is chosen.
//   Self-close: the panel hides unless a tab was chosen before.
// - The two clocks run only while the player can see the panel: not while a
//   full-screen ad of either network covers it (the first launch's
//   interstitial) or another panel of its registry lies over it ("No
//   connection"), nor while it is hidden or hiding. A player who reads the
//   ad for 12 s still gets the whole 15 s with the chooser.
// - HalderSelect(index): remembers it, stops the self-close timer and, once
//   the hold is over, StartSkip.
// - StartSkip: shows btn_Select (popping in), at most once per panel.
// - btn_Select: analytics "opencontinents" {"name": "selection"}, then hide.
// The choice itself is not stored. Disabling the panel stops both timers.

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Tween.h"  // the select button's pop
#include "game/ui/FrameBase.h"

namespace vel::ui {
class Button;
class RectTransform;
}  // namespace vel::ui
class TabManager;
class UINativeAdView;

class ContinentsFrame : public FrameBase {
  public:
    vel::Ref<vel::ui::Button> btn_Select;
    vel::Ref<vel::ui::RectTransform> rectScrollView;
    vel::Ref<TabManager> tabManager;
    vel::Ref<UINativeAdView> adNative;
    float timeHold = 15;
    float timeCount = 15;
    float topBanner = 200;
    float botBanner = 800;
    int selectIndex = -1;
    bool canShowV = false;
    bool runSkip = false;
    float holdLeft = 0;     // seconds of the hold still to run while seen; <= 0: over
    float countLeft = 0;    // seconds before the self-close while seen; <= 0: stopped
    bool counting = false;  // the self-close clock runs

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void HalderSelect(int index);
    void StartSkip();
    void OnSelectButton();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    // True while the panel shows and nothing (a full-screen ad, a panel) covers it.
    bool Seen() const;

  private:
    vel::Tween popIn;
};
