#pragma once
// SdkOptions: how the simulated desktop SDKs behave. Filled by the app's
// command line (--ads, --remote-config, --data-dir, ...) and by tests.
//
// Every latency is in seconds of the engine's real-time clock
// (frames × 1/60 s in headless runs and tests), so tests step frames.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vel::sdk {

// What a simulated ad request ends with.
enum class AdOutcome {
    Fill,    // an ad is delivered
    NoFill,  // the network has no ad ("No fill.")
    Fail,    // the request fails (an internal or network error)
};
// "fill", "nofill", "fail" (any case); nothing for anything else.
std::optional<AdOutcome> ParseAdOutcome(std::string_view text);
const char* ToString(AdOutcome outcome);

struct SdkOptions {
    // Ads (both networks) ---------------------------------------------------
    AdOutcome adsOutcome = AdOutcome::Fill;
    double adLoadLatency = 1.0;   // from a load request to its answer
    double sdkInitLatency = 0.5;  // from Initialize to its callback
    // A shown full-screen ad closes by itself after this long (0: never,
    // only the close button closes it). The app sets it for headless runs.
    double fullScreenAutoClose = 0;
    static constexpr double kHeadlessAutoClose = 3.0;  // what a headless run uses
    double rewardAfter = 2.0;                          // display time that earns a reward
    double mrecRefreshInterval = 30;                   // MAX MREC automatic refresh
    std::string maxCountryCode = "US";
    // Screen density used to turn the SDKs' density-independent sizes into
    // pixels (a 1080×1920 phone is about 420 dpi).
    float screenDpi = 420;

    // Remote config ----------------------------------------------------------
    std::filesystem::path remoteConfigFile;  // the "server"; empty: a server with no values
    double fetchLatency = 0.5;
    bool remoteConfigUnavailable = false;  // every fetch fails (no network)

    // Analytics and attribution ----------------------------------------------
    // analytics.jsonl and attribution.jsonl are appended here; empty: events
    // are kept in memory only.
    std::filesystem::path dataDir;
};

}  // namespace vel::sdk
