/*
 * Writes AppsFlyer calls as JSON lines through one JsonLinesFile. SendEvent and LogAdRevenue build
 * a record and pass it to Write, which holds it in memory until StartSdk has run. The required
 * order is InitSdk, then StartSdk; ad revenue also needs StartAdRevenue first.
 */
#include "engine/sdk/sim/SimAppsflyer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace vel::sdk {

namespace {
double Now() {
    const double t = Engine::Exists() ? Engine::Get().clock().realtimeSinceStartup() : 0.0;
    // Rounded to milliseconds, so 3.20049 is stored as 3.2.
    return std::round(t * 1000.0) / 1000.0;
}
Json ToObject(const AppsflyerValues& values) {
    Json j = Json::object();
    for (auto& [k, v] : values) j[k] = v;
    return j;
}
}  // namespace

// With no data folder the path stays empty and Append keeps nothing; joining the name to an empty
// folder would write into the working directory.
SimAppsflyer::SimAppsflyer(const std::filesystem::path& dataDir)
    : file_(dataDir.empty() ? std::filesystem::path{} : dataDir / kFileName) {}

void SimAppsflyer::InitSdk(const std::string& devKey, const std::string& appId) {
    initialised_ = true;
    devKeySet_ = !devKey.empty();
    appIdSet_ = !appId.empty();
    if (!devKeySet_)
        Log::Warning("[SimAppsflyer] no dev key is set (VELUMBRA_APPSFLYER_DEV_KEY); events are kept locally");
    else
        Log::Info("[SimAppsflyer] initialised (dev key is set)");
}

void SimAppsflyer::StartSdk() {
    if (!initialised_) {
        Log::Warning("[SimAppsflyer] StartSdk before InitSdk; ignored");
        return;
    }
    if (started_) return;
    // Set before the first Write, which would otherwise put the start line itself into waiting_.
    started_ = true;
    Json line = Json::object();
    line["time"] = Now();
    line["kind"] = "start";
    line["debug"] = debug_;
    line["devKeySet"] = devKeySet_;
    line["appIdSet"] = appIdSet_;
    Write(DumpJson(line), "start");
    auto waiting = std::move(waiting_);
    waiting_.clear();
    // Waiting records follow the start line but keep the time they were made: an event from 0.5
    // comes after a start at 1.2, so times in the file can step back.
    for (auto& [l, what] : waiting) Write(l, what);
}

void SimAppsflyer::StartAdRevenue() { adRevenue_ = true; }

void SimAppsflyer::Write(const std::string& line, const std::string& what) {
    if (!started_) {
        waiting_.emplace_back(line, what);
        return;
    }
    file_.Append(line);
    if (debug_) Log::Info("[SimAppsflyer] " + what);
}

void SimAppsflyer::SendEvent(const std::string& name, const AppsflyerValues& values) {
    if (name.empty()) {
        Log::Warning("[SimAppsflyer] an event without a name is not sent");
        return;
    }
    Json line = Json::object();
    line["time"] = Now();
    line["kind"] = "event";
    line["name"] = name;
    line["values"] = ToObject(values);
    Write(DumpJson(line), "event " + name);
}

void SimAppsflyer::LogAdRevenue(const AdRevenueData& data, const AppsflyerValues& additionalParameters) {
    // Unlike an early event, early ad revenue is dropped, not held. Once the module is on, a
    // record made before StartSdk waits like the others.
    if (!adRevenue_) {
        Log::Warning("[SimAppsflyer] ad revenue logged before StartAdRevenue; not sent");
        return;
    }
    Json line = Json::object();
    line["time"] = Now();
    line["kind"] = "adRevenue";
    line["monetizationNetwork"] = data.monetizationNetwork;
    line["mediationNetwork"] = ToString(data.mediationNetwork);
    line["currency"] = data.currencyIso4217Code;
    line["revenue"] = data.eventRevenue;
    line["parameters"] = ToObject(additionalParameters);
    Write(DumpJson(line), "ad revenue " + data.monetizationNetwork);
}

}  // namespace vel::sdk
