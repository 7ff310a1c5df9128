#pragma once
// Value types of the AdMob SDK seam: requests, errors, paid values, sizes,
// positions, adapter statuses and application states.

#include <map>
#include <string>

namespace vel::sdk {

// One ad request. Extras are network extras ("collapsible" = "bottom").
struct AdRequest {
    std::map<std::string, std::string> extras;
};

// What a load or a show failed with. ToString() is the text the game logs.
struct AdError {
    int code = 0;
    std::string message;
    std::string domain = "com.google.android.gms.ads";
    std::string ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};
// The SDK's error codes used by the simulation.
namespace AdErrorCode {
inline constexpr int InternalError = 0;
inline constexpr int InvalidRequest = 1;
inline constexpr int NetworkError = 2;
inline constexpr int NoFill = 3;
inline constexpr int AdAlreadyUsed = 1;  // full-screen content: shown twice
inline constexpr int AppNotForeground = 3;
inline constexpr int AdNotReady = 4;
}  // namespace AdErrorCode

// An impression's value: micro-units of the currency (1'000'000 = 1.0).
struct AdValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
    long long value = 0;
    std::string currencyCode = "USD";
    Precision precision = Precision::Estimated;
};

// What the SDK says about the answer that served an ad.
struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;
    std::string ToString() const {
        return "{ \"Response ID\": \"" + responseId + "\", \"Mediation Adapter Class Name\": \"" + adapterClassName +
               "\" }";
    }
};

// A rewarded ad's reward.
struct Reward {
    std::string type = "coins";
    double amount = 1;
};

// A banner size in density-independent pixels (dp).
struct AdSize {
    static constexpr int FullWidth = -1;  // the width of the screen
    int width = 320;
    int height = 50;
    bool adaptive = false;
    static constexpr AdSize Banner() { return {320, 50, false}; }
    static constexpr AdSize MediumRectangle() { return {300, 250, false}; }
    constexpr bool operator==(const AdSize&) const = default;
};

// Where a banner view sits (Custom: at the view's own x, y in dp from the top-left).
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, Custom };

// A mediation adapter's start-up state.
struct AdapterStatus {
    enum class State { NotReady, Ready };
    State initializationState = State::NotReady;
    std::string description;
    int latencyMillis = 0;
};
// Initialize's answer: adapter class name → status.
struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapterStatusMap;
};

// The application state the AdMob notifier reports.
enum class AppState { Background, Foreground };
inline const char* ToString(AppState s) { return s == AppState::Foreground ? "Foreground" : "Background"; }

// Full-screen formats.
enum class AdFormat { Interstitial, AppOpen, Rewarded };
inline const char* ToString(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::AppOpen:
            return "app_open";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "interstitial";
}

}  // namespace vel::sdk
