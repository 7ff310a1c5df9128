#pragma once
// Full-screen AdMob ads: interstitial, app-open and rewarded.
//
// An ad object is what a successful load hands the game. It can be shown
// once (CanShowAd turns false when shown or destroyed); showing it asks the
// backend's presenter to put it on screen, and the backend raises the events:
//   OnAdFullScreenContentOpened → OnAdImpressionRecorded → OnAdPaid
//   → (OnAdClicked) → OnAdFullScreenContentClosed
// or OnAdFullScreenContentFailed when it cannot be shown. A rewarded ad also
// calls its show's reward handler when the reward is earned.
//
// Lifetime: shared. The presenter keeps the ad alive while it is on screen;
// the ad only points weakly at the presenter, so it may outlive its SDK (it
// then cannot be shown: CanShowAd is false and Show raises a failure).

#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/SdkEvent.h"

namespace vel::sdk {

class FullScreenAd;

// Puts full-screen ads on screen: the simulated overlay, or a test double's record.
class FullScreenPresenter {
  public:
    virtual ~FullScreenPresenter() = default;
    // Shows `ad` (ad->wasShown() tells a second show, which must fail);
    // onReward (rewarded ads only, may be empty) runs once when earned.
    virtual void Present(std::shared_ptr<FullScreenAd> ad, std::function<void(const Reward&)> onReward) = 0;
};

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
  public:
    SdkEvent<const AdValue&> OnAdPaid;
    SdkEvent<> OnAdImpressionRecorded;
    SdkEvent<> OnAdClicked;
    SdkEvent<> OnAdFullScreenContentOpened;
    SdkEvent<> OnAdFullScreenContentClosed;
    SdkEvent<const AdError&> OnAdFullScreenContentFailed;

    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    ResponseInfo GetResponseInfo() const { return responseInfo_; }
    // True while the ad may be shown: not shown yet, not destroyed, its SDK alive.
    bool CanShowAd() const;
    // Show has been called on it before.
    bool wasShown() const { return shown_; }
    // Drops the ad; it can no longer be shown. Its handlers are cleared.
    void Destroy();
    bool destroyed() const { return destroyed_; }

  protected:
    FullScreenAd(AdFormat format, std::string adUnitId, ResponseInfo info, std::weak_ptr<FullScreenPresenter> presenter)
        : format_(format),
          adUnitId_(std::move(adUnitId)),
          responseInfo_(std::move(info)),
          presenter_(std::move(presenter)) {}
    void ShowWith(std::function<void(const Reward&)> onReward);

  private:
    AdFormat format_;
    std::string adUnitId_;
    ResponseInfo responseInfo_;
    std::weak_ptr<FullScreenPresenter> presenter_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class InterstitialAd final : public FullScreenAd {
  public:
    InterstitialAd(std::string unit, ResponseInfo info, std::weak_ptr<FullScreenPresenter> p)
        : FullScreenAd(AdFormat::Interstitial, std::move(unit), std::move(info), std::move(p)) {}
    void Show() { ShowWith({}); }
};

class AppOpenAd final : public FullScreenAd {
  public:
    AppOpenAd(std::string unit, ResponseInfo info, std::weak_ptr<FullScreenPresenter> p)
        : FullScreenAd(AdFormat::AppOpen, std::move(unit), std::move(info), std::move(p)) {}
    void Show() { ShowWith({}); }
};

class RewardedAd final : public FullScreenAd {
  public:
    RewardedAd(std::string unit, ResponseInfo info, std::weak_ptr<FullScreenPresenter> p, Reward reward = {})
        : FullScreenAd(AdFormat::Rewarded, std::move(unit), std::move(info), std::move(p)),
          reward_(std::move(reward)) {}
    // onReward runs once, on the main thread, when the player has earned the reward.
    void Show(std::function<void(const Reward&)> onReward) { ShowWith(std::move(onReward)); }
    const Reward& GetRewardItem() const { return reward_; }

  private:
    Reward reward_;
};

}  // namespace vel::sdk
