#pragma once
// Value types of the AppLovin MAX SDK seam.

#include <string>

namespace vel::sdk {

// The SDK's error codes (the names are what the game logs).
enum class MaxErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    AdDisplayFailed = -4205,
};
const char* ToString(MaxErrorCode code);

struct MaxErrorInfo {
    MaxErrorCode code = MaxErrorCode::Unspecified;
    std::string message;
};

// What the SDK says about an ad in its events.
struct MaxAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;     // "INTER", "REWARDED", "MREC"
    std::string networkName;  // the network that served it
    std::string placement;
    std::string creativeIdentifier;
    double revenue = 0;  // US dollars for this impression; -1 when unknown
    std::string revenuePrecision = "exact";
};

struct MaxReward {
    std::string label = "coins";
    int amount = 1;
};

struct MaxSdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;  // two letters, "US"
};

enum class MaxAdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

}  // namespace vel::sdk
