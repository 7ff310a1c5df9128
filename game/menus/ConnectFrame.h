#pragma once
// ConnectFrame: the blocking "no connection" panel, above every other panel:
// at creation it moves onto its own overlay canvas ("ConnectCanvas", drawing
// layer "Popup", order kSortingOrder) in its scene, over popups, the
// walk-through's overlay and the loading screen; it stays in its registry.
// Shown: the watcher is disarmed and the game's time stands still (time
// scale 0). Every frame while shown, a network that is back hides it.
// btn_OpenSettingWifi asks the Android plug-in for the Wi-Fi settings screen,
// then hides the panel (the watcher brings it back 0.1 s later if the network
// is still missing). Hidden: the watcher is armed again and the time scale is
// 1, whatever it was before. A panel that goes with its scene while shown
// does the same, so the next scene is never left frozen.

#include <functional>

#include "engine/core/Object.h"
#include "game/ui/FrameBase.h"

namespace vel::ui {
class Button;
}

class ConnectFrame : public FrameBase {
  public:
    static constexpr const char* kTemplate = "Frames/ConnectFrame";
    static constexpr int kSortingOrder = 5000;

    vel::Ref<vel::ui::Button> btn_OpenSettingWifi;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void OpenWifiSetting();
    bool IsShown() const { return shown; }
    // The back key stops here while the panel is up: the game waits for the network.
    bool BlocksBackKey() const override { return true; }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

  private:
    void Release();
    void MoveOntoOwnCanvas();
    bool shown = false;
    vel::Ref<vel::Node> canvas_;
};
