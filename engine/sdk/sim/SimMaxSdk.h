#pragma once
// SimMaxSdk: the AppLovin MAX SDK on the desktop, sharing the ad screen and
// the options with the simulated AdMob SDK.
//
// - InitializeSdk succeeds after the init latency with the options' country
//   code; a missing SDK key is only reported (as "not set"), never the key.
// - Interstitial and rewarded units load after the load latency with the
//   options' outcome. Loading a unit that is loading or ready does nothing.
//   A shown ad is a full-screen overlay; Displayed and RevenuePaid follow on
//   the next frame, Hidden when it closes; a rewarded ad's reward arrives
//   after the reward time. Showing a unit that is not ready raises
//   OnAdDisplayFailedEvent (FullscreenAdNotReady).
// - MRECs are hidden boxes until ShowMRec; they load when created and, with
//   auto refresh on, again every mrecRefreshInterval seconds. Revenue is paid
//   for each loaded ad once it is on screen.
// - Every event is raised on the main thread at a frame step.

#include <map>
#include <memory>

#include "engine/sdk/MaxSdk.h"
#include "engine/sdk/SdkKeys.h"
#include "engine/sdk/sim/SimAdsContext.h"

namespace vel::sdk {

class SimMaxSdk final : public MaxSdk {
  public:
    SimMaxSdk(std::shared_ptr<SimAdsContext> context, const SdkKeys& keys);

    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }

    void LoadInterstitial(Unit adUnitId) override;
    bool IsInterstitialReady(Unit adUnitId) const override;
    void ShowInterstitial(Unit adUnitId, const std::string& placement, const std::string& customData) override;

    void LoadRewardedAd(Unit adUnitId) override;
    bool IsRewardedAdReady(Unit adUnitId) const override;
    void ShowRewardedAd(Unit adUnitId, const std::string& placement, const std::string& customData) override;

    void CreateMRec(Unit adUnitId, MaxAdViewPosition position) override;
    void ShowMRec(Unit adUnitId) override;
    void HideMRec(Unit adUnitId) override;
    void UpdateMRecPosition(Unit adUnitId, MaxAdViewPosition position) override;
    void StartMRecAutoRefresh(Unit adUnitId) override;
    void StopMRecAutoRefresh(Unit adUnitId) override;
    void SetMRecExtraParameter(Unit adUnitId, const std::string& key, const std::string& value) override;
    void DestroyMRec(Unit adUnitId) override;

    // What the MREC of a unit was given (tests); null when none was created.
    const std::map<std::string, std::string>* MRecExtraParameters(Unit adUnitId) const;
    // The AdScreen surface of a unit's MREC, 0 when none.
    int MRecSurface(Unit adUnitId) const;

  private:
    enum class Kind { Interstitial, Rewarded };
    struct FullScreenUnit {
        bool loading = false, ready = false;
        MaxAdInfo info;
    };
    struct MRecUnit {
        int surface = 0;
        MaxAdViewPosition position = MaxAdViewPosition::BottomCenter;
        bool visible = false, loaded = false, loading = false, paidForCurrent = false, autoRefresh = false;
        int serial = 0;  // the current load; older answers are dropped
        MaxAdInfo info;
        std::map<std::string, std::string> extras;
    };

    void LoadFullScreen(Kind kind, const std::string& unit);
    void ShowFullScreen(Kind kind, const std::string& unit, const std::string& placement);
    void LoadMRec(const std::string& unit);
    void PayMRecIfShown(const std::string& unit);
    void ScheduleMRecRefresh(const std::string& unit);
    RectI MRecRect(MaxAdViewPosition position) const;
    MaxAdInfo MakeInfo(const std::string& unit, const char* format, double revenue);

    std::shared_ptr<SimAdsContext> context_;
    std::map<std::string, FullScreenUnit> interstitials_, rewarded_;
    std::map<std::string, MRecUnit> mrecs_;
    bool initialized_ = false;
    bool hasKey_ = false;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace vel::sdk
