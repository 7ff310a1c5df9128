#pragma once
// SimAppsflyer: the AppsFlyer SDK on the desktop. Each record becomes one
// line of attribution.jsonl in the data folder:
//   {"time":0.1,"kind":"start","debug":false,"devKeySet":true,"appIdSet":true}
//   {"time":3.2,"kind":"event","name":"ad_displayed_banner","values":{}}
//   {"time":4.0,"kind":"adRevenue","monetizationNetwork":"Admob","mediationNetwork":"GoogleAdMob",
//    "currency":"USD","revenue":0.0025,"parameters":{"AdUnitID":"...","value":"2500"}}
// The dev key and app id are never written or logged, only whether they are set.
//
// - Events sent before StartSdk wait and are written when it starts.
// - Ad revenue needs the ad-revenue module (StartAdRevenue); before it, a
//   warning and nothing is sent.
// - With the debug flag every record is also logged.

#include <filesystem>
#include <vector>

#include "engine/sdk/AppsflyerSdk.h"
#include "engine/sdk/sim/JsonLinesFile.h"

namespace vel::sdk {

class SimAppsflyer final : public AppsflyerSdk {
  public:
    static constexpr const char* kFileName = "attribution.jsonl";
    explicit SimAppsflyer(const std::filesystem::path& dataDir);

    void SetIsDebug(bool debug) override { debug_ = debug; }
    void InitSdk(const std::string& devKey, const std::string& appId) override;
    void StartSdk() override;
    void StartAdRevenue() override;
    void SendEvent(const std::string& name, const AppsflyerValues& values) override;
    void LogAdRevenue(const AdRevenueData& data, const AppsflyerValues& additionalParameters) override;

    bool started() const { return started_; }
    const std::filesystem::path& filePath() const { return file_.path(); }

  private:
    void Write(const std::string& line, const std::string& what);

    JsonLinesFile file_;
    bool debug_ = false;
    bool initialised_ = false, started_ = false, adRevenue_ = false;
    bool devKeySet_ = false, appIdSet_ = false;
    std::vector<std::pair<std::string, std::string>> waiting_;  // (line, what) before start
};

}  // namespace vel::sdk
