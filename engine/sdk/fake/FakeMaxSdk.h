#pragma once
// FakeMaxSdk: a test double of MaxSdk. It records every call; the test fires
// the SDK's events itself (sdk.Interstitial.OnAdLoadedEvent.Invoke(unit, info))
// and says which units are ready. With failShowsWith set, a show raises
// OnAdDisplayFailedEvent inside the call, as the SDK does for an ad that
// expired or was never there.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/MaxSdk.h"

namespace vel::sdk {

class FakeMaxSdk final : public MaxSdk {
  public:
    struct Call {
        std::string what;  // "LoadInterstitial", "ShowInterstitial", "ShowMRec", ...
        std::string adUnitId;
        std::string placement;
        bool operator==(const Call&) const = default;
    };
    struct MRecState {
        MaxAdViewPosition position = MaxAdViewPosition::BottomCenter;
        bool visible = false, autoRefresh = false;
        std::map<std::string, std::string> extras;
    };

    void InitializeSdk() override {
        ++initializeCalls;
        calls.push_back({"InitializeSdk", "", ""});
    }
    bool IsInitialized() const override { return initialized; }
    void LoadInterstitial(Unit u) override { calls.push_back({"LoadInterstitial", u, ""}); }
    bool IsInterstitialReady(Unit u) const override { return readyUnits.count(u) > 0; }
    void ShowInterstitial(Unit u, const std::string& placement, const std::string&) override {
        calls.push_back({"ShowInterstitial", u, placement});
        if (failShowsWith) Interstitial.OnAdDisplayFailedEvent.Invoke(u, *failShowsWith, MaxAdInfo{});
    }
    void LoadRewardedAd(Unit u) override { calls.push_back({"LoadRewardedAd", u, ""}); }
    bool IsRewardedAdReady(Unit u) const override { return readyUnits.count(u) > 0; }
    void ShowRewardedAd(Unit u, const std::string& placement, const std::string&) override {
        calls.push_back({"ShowRewardedAd", u, placement});
        if (failShowsWith) Rewarded.OnAdDisplayFailedEvent.Invoke(u, *failShowsWith, MaxAdInfo{});
    }
    void CreateMRec(Unit u, MaxAdViewPosition p) override {
        calls.push_back({"CreateMRec", u, ""});
        mrecs[u].position = p;
    }
    void ShowMRec(Unit u) override {
        calls.push_back({"ShowMRec", u, ""});
        mrecs[u].visible = true;
    }
    void HideMRec(Unit u) override {
        calls.push_back({"HideMRec", u, ""});
        mrecs[u].visible = false;
    }
    void UpdateMRecPosition(Unit u, MaxAdViewPosition p) override {
        calls.push_back({"UpdateMRecPosition", u, ""});
        mrecs[u].position = p;
    }
    void StartMRecAutoRefresh(Unit u) override {
        calls.push_back({"StartMRecAutoRefresh", u, ""});
        mrecs[u].autoRefresh = true;
    }
    void StopMRecAutoRefresh(Unit u) override {
        calls.push_back({"StopMRecAutoRefresh", u, ""});
        mrecs[u].autoRefresh = false;
    }
    void SetMRecExtraParameter(Unit u, const std::string& k, const std::string& v) override {
        calls.push_back({"SetMRecExtraParameter", u, ""});
        mrecs[u].extras[k] = v;
    }
    void DestroyMRec(Unit u) override {
        calls.push_back({"DestroyMRec", u, ""});
        mrecs.erase(u);
    }

    // Fires OnSdkInitializedEvent.
    void CompleteInitialization(bool success = true, std::string country = "US") {
        initialized = success;
        OnSdkInitializedEvent.Invoke(MaxSdkConfiguration{success, std::move(country)});
    }
    // The calls named `what`, in order.
    std::vector<Call> CallsOf(const std::string& what) const {
        std::vector<Call> out;
        for (auto& c : calls)
            if (c.what == what) out.push_back(c);
        return out;
    }

    std::vector<Call> calls;
    std::map<std::string, MRecState> mrecs;
    std::map<std::string, bool> readyUnits;  // present = ready
    bool initialized = false;
    int initializeCalls = 0;
    // Set: every show fails with this error before the call returns.
    std::optional<MaxErrorInfo> failShowsWith;
};

}  // namespace vel::sdk
