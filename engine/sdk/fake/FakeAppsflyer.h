/*
 * Turns calls on the ads SDK interface into state a test can read back: counters for the start-up
 * calls, the latest credentials and debug flag, and growing lists of events and ad revenue in call
 * order. No call needs another to have come first.
 */
#pragma once
// FakeAppsflyer: a test double of AppsflyerSdk that records every call.

#include <string>
#include <vector>

#include "engine/sdk/AppsflyerSdk.h"

namespace vel::sdk {

class FakeAppsflyer final : public AppsflyerSdk {
  public:
    struct Event {
        std::string name;
        AppsflyerValues values;
    };
    struct Revenue {
        AdRevenueData data;
        AppsflyerValues parameters;
    };
    void SetIsDebug(bool d) override { debug = d; }
    void InitSdk(const std::string& devKey, const std::string& appId) override {
        // A repeated init overwrites the key and app id but still counts, so a test can tell one
        // start-up from two.
        ++initCalls;
        this->devKey = devKey;
        this->appId = appId;
    }
    void StartSdk() override { ++startCalls; }
    void StartAdRevenue() override { ++adRevenueStartCalls; }
    void SendEvent(const std::string& name, const AppsflyerValues& values) override {
        events.push_back({name, values});
    }
    void LogAdRevenue(const AdRevenueData& data, const AppsflyerValues& p) override { revenues.push_back({data, p}); }

    bool debug = false;
    std::string devKey, appId;
    int initCalls = 0, startCalls = 0, adRevenueStartCalls = 0;
    std::vector<Event> events;
    std::vector<Revenue> revenues;
};

}  // namespace vel::sdk
