#pragma once
// AppsflyerSdk: the AppsFlyer attribution SDK and its ad-revenue module.
//
//   sdk.SetIsDebug(debug);
//   sdk.InitSdk(keys.appsflyerDevKey, keys.appsflyerAppId);
//   sdk.StartSdk();
//   sdk.StartAdRevenue();                       // the ad-revenue module
//   sdk.SendEvent("ad_displayed_banner", {});
//   sdk.LogAdRevenue({"Admob", MediationNetwork::GoogleAdMob, "USD", 0.0025}, {{"value", "2500"}});
//
// - The dev key is a secret: the SDK never logs or writes it.
// - Events sent before StartSdk are kept and sent when it starts.
// - Fire and forget; found with Engine::Get().Service<AppsflyerSdk>().

#include <string>
#include <utility>
#include <vector>

namespace vel::sdk {

enum class MediationNetwork { GoogleAdMob, ApplovinMax, IronSource, Custom };
const char* ToString(MediationNetwork network);

struct AdRevenueData {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::GoogleAdMob;
    std::string currencyIso4217Code = "USD";
    double eventRevenue = 0;
};

// An ordered text map (the order the game built it in is kept).
using AppsflyerValues = std::vector<std::pair<std::string, std::string>>;

class AppsflyerSdk {
  public:
    virtual ~AppsflyerSdk() = default;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
    virtual void StartSdk() = 0;
    virtual void StartAdRevenue() = 0;
    virtual void SendEvent(const std::string& name, const AppsflyerValues& values) = 0;
    virtual void LogAdRevenue(const AdRevenueData& data, const AppsflyerValues& additionalParameters) = 0;
};

}  // namespace vel::sdk
