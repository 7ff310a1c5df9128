#pragma once
// HomeFrame: the home screen, first panel of "Home". A greeting figure
// (spineUI: str_Apper once, then str_idle looping) and three buttons:
// - btn_Play: StartGame — a MAX interstitial is requested (the ad component
//   decides whether one shows), then the scene loader goes to "Game";
// - btn_Collection: the popup of saved pictures (collectionOpener);
// - btn_Setting: a MAX interstitial request, then SettingFrame is pushed.
// Each show also lets the walk-through check its home step (showListener).
// The collection popup and the walk-through live in folders above this one:
// the scenes set the two calls (RegisterGameScenes); unset, they do nothing.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/FrameBase.h"

namespace vel::ui {
class Button;
}
class SpineUIBase;

class HomeFrame : public FrameBase {
  public:
    vel::Ref<vel::ui::Button> btn_Play;
    vel::Ref<vel::ui::Button> btn_Collection;
    vel::Ref<vel::ui::Button> btn_Setting;
    vel::Ref<SpineUIBase> spineUI;
    std::string str_Apper = "appear";
    std::string str_idle = "idle";

    // What the collection button opens, and what hears every show; set by the scenes.
    inline static std::function<void()> collectionOpener;
    inline static std::function<void()> showListener;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void StartGame();
    void OpenCollection();
    void OpenSetting();

    void OnCreate() override;
};
