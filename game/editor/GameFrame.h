#pragma once
// GameFrame: the game screen's panel — the buttons around the editor: home
// (asks before leaving), settings, camera behind the bouquet on/off, swap
// front/back camera, hide/show the message box, help pages, and "Done".
// Holds a native advertisement view (`adView`).
//
// - Created: binds each button; registers OnCameraModChange with camera mode.
// - OnShow: the panel's own show; the swap button hides; the camera button
//   shows the mode; the ad view is asked to show its ad.
// - Camera button: toggles camera mode; its image shows `cameraOff` while
//   camera mode is on, `cameraOn` while off, whatever changed the mode (a
//   background pick ends camera mode too: told through the change listener).
//   The swap button shows exactly while camera mode is on.
// - Text box button: toggles the bouquet controller's TextBoxCanvas; the
//   image shows `textBoxOn` while the box is shown, `textBoxOff` while hidden.
// - Done: an interstitial is asked for, the result screen is pushed, this
//   panel hides with its animation, the gizmo hides, and the bouquet is laid
//   out for the picture (GameController::moveObjectWin), in that order.
// - Undo / redo buttons: GameController::Undo / Redo; each is shown dimmed
//   and does nothing while there is no step to undo or redo (refreshed on
//   every change of the bouquet's history and on show).
// Panels another part of the game does not provide are skipped.

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/ui/FrameBase.h"

namespace vel::ui {
class Button;
class Image;
}  // namespace vel::ui
class UINativeAdView;

class GameFrame : public FrameBase {
  public:
    vel::Ref<vel::ui::Button> homeBtn;
    vel::Ref<vel::ui::Button> settingBtn;
    vel::Ref<vel::ui::Button> cameraBtn;
    vel::Ref<vel::ui::Button> hideTextBoxBtn;
    vel::Ref<vel::ui::Button> swapCameraBtn;
    vel::Ref<vel::ui::Button> doneBtn;
    vel::Ref<vel::ui::Button> btnTutorial;
    vel::Ref<vel::ui::Button> undoBtn;
    vel::Ref<vel::ui::Button> redoBtn;
    vel::Ref<vel::ui::Image> cameraImg;
    vel::Ref<vel::ui::Image> hideTextBoxImg;
    std::shared_ptr<vel::Sprite> cameraOn;
    std::shared_ptr<vel::Sprite> cameraOff;
    std::shared_ptr<vel::Sprite> textBoxOn;
    std::shared_ptr<vel::Sprite> textBoxOff;
    vel::Ref<UINativeAdView> adView;

    void OnHomeBtn();
    void OnSettingBtn();
    void OnCameraBtn();
    void OnSwapCameraBtn();
    void OnDoneBtn();
    void OnHideTextBoxBtn();
    void OnclickBtnTutorial();
    void OnCameraModChange(bool isEnable);
    // Dims the undo and redo buttons that have nothing to do.
    void RefreshUndoRedo();
    static constexpr float kDimmedAlpha = 0.4f;
    // A button that has something to do (pressable, drawn whole) or not (dimmed to kDimmedAlpha, not pressable).
    static void ShowAvailable(vel::ui::Button* button, bool available);

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void OnCreate() override;

  private:
    static void AskInterstitial();
    void ShowCameraMode(bool isCameraMode);
};
