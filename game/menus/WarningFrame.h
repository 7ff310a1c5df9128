#pragma once
// WarningFrame: "Leave this bouquet?" — opened by the game screen's Home
// button. Cancel closes it; Exit closes it, asks AppLovin MAX for an
// interstitial and goes to the home scene. While it is open the AdMob banner
// makes way for the MAX MREC (as in the settings panel).

#include "engine/core/Object.h"
#include "game/ui/FrameBase.h"

namespace vel::ui {
class Button;
}

class WarningFrame : public FrameBase {
  public:
    vel::Ref<vel::ui::Button> cancelBtn, exitBtn;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void OnCancelBtn();
    void OnExitBtn();

    void OnCreate() override;
};
