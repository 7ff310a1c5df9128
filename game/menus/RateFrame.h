#pragma once
// RateFrame: the rating panel — five stars and a close button. Showing it
// marks the game as rated (PlayerData.RateGame, which lets the AdMob
// interstitials that wait for it through) and, once no scene is loading,
// stops the game's time (time scale 0) until it hides.
//
// - A tap on one of the first four stars lights the stars up to it and closes
//   the panel 0.5 s later. The delay runs on unscaled time: game time stands
//   still while the panel is open, and a close that waited on it would never
//   come. The fifth star only logs.
// - Only one routine runs at a time (the pause, or the delayed close): each
//   new one stops the one before, and hiding stops it too, so a pause still
//   waiting for a load can never stop time after the panel has gone.
// - Hide: base hide (on unscaled time in the template), an AdMob
//   interstitial for "nothing" (not obligatory), time scale back to 1.
// - StoreAddress(): the store's app-details page of this application,
//   "https://{storeHost}/store/apps/details?id={packageId}"; both are settings.
//   OpenStorePage() hands it to `openAddress` (no star opens it).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/FrameBase.h"

namespace vel::ui {
class Button;
}
class RateStar;

class RateFrame : public FrameBase {
  public:
    static constexpr float kCloseDelay = 0.5f;

    std::vector<vel::Ref<RateStar>> lstRateStar;
    vel::Ref<vel::ui::Button> closeBtn;
    std::string storeHost = "play.google.com";
    std::string packageId = "com.velumbra.bouquet";
    // Opens an address on the device; unset on desktop (the address is only logged).
    static inline std::function<void(const std::string&)> openAddress;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void OnCloseBtn();
    void HanlderSelectStar(RateStar* rateSelect);
    void DelayHide();
    std::string StoreAddress() const;
    void OpenStorePage();

    // The routine under way (pause or delayed close), to check from tests.
    bool CloseRoutineRunning() const { return closeRoutine.IsRunning(); }

    void OnCreate() override;

  private:
    vel::Routine PauseRoutine();
    vel::Routine DelayHideRoutine();
    void StopCloseRoutine();

    vel::RoutineHandle closeRoutine;
};
