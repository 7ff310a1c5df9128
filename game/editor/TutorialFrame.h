#pragma once
// TutorialFrame: the two-page introduction — shown in the language scene when
// the continent chooser closes, and by the game screen's help button.
//
// - OnShow: base show; the native ad slot is asked for its ad; sizeScreen :=
//   the size of the registry's own rect; page 0 at x 0, page 1 at x 2×width
//   (both keep their y); Next shown, Start hidden.
// - OnNextEvent: both pages slide left over 0.5 s (default easing), page 0 to
//   −2×width, page 1 to 0; once page 1 is in place, Next hides and Start shows.
// - OnStartEvent: the home scene; opened as the editor's help (`asHelp`),
//   the panel hides instead and the editor comes back with its bouquet.
// - closeBtn: shown only as the editor's help; hides the panel (the back key
//   presses it).
// - changeTranform: the ad slot moves to tfMove's local position (the game
//   screen calls it after pushing the panel, where the slot must sit elsewhere).
// - Destroyed mid-slide: both page tweens stop where they are.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "game/ui/FrameBase.h"

namespace vel::ui {
class Button;
class RectTransform;
}  // namespace vel::ui
class UINativeAdView;

class TutorialFrame : public FrameBase {
  public:
    static constexpr float kSlideSeconds = 0.5f;

    vel::Ref<UINativeAdView> adView;
    vel::Ref<vel::ui::RectTransform> tutorial_0, tutorial_1;
    vel::Ref<vel::ui::Button> btn_Next, btn_Start;
    vel::Ref<vel::ui::Button> closeBtn;  // the editor's help only
    bool asHelp = false;                 // opened by the editor's help button
    vel::Vec2 sizeScreen{};
    vel::Tween tween_Tutorial0, tween_Tutorial1;
    vel::Ref<vel::Node> tfMove;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void OnNextEvent();
    void OnStartEvent();
    void OnCloseEvent();
    void changeTranform();

    void OnCreate() override;
    void OnDestroy() override;
};
