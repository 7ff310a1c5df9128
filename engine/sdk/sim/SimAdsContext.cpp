/*
 * Converts between dp and screen pixels, turns the configured ad outcome into each network's load
 * error, and chooses the thread for AdMob events. Options are read on every call, so changes apply
 * at once.
 */
#include "engine/sdk/sim/SimAdsContext.h"

#include <cmath>

namespace vel::sdk {

SimAdsContext::SimAdsContext(SdkOptions opts, int screenWidth, int screenHeight)
    : options(std::move(opts)), screen(screenWidth, screenHeight) {}

float SimAdsContext::density() const {
    // A screen that reports no density is taken as a medium-density one.
    return options.screenDpi > 0 ? options.screenDpi / 160.0f : 1.0f;
}

// At 480 dpi the density is 3, so 50 dp becomes 150 px.
int SimAdsContext::DpToPx(int dp) const { return static_cast<int>(std::lround(dp * density())); }

// The inverse conversion: 1080 px at density 3 is 360 dp.
int SimAdsContext::screenWidthDp() const { return static_cast<int>(std::lround(screen.screenWidth() / density())); }

std::optional<AdError> SimAdsContext::AdmobLoadError() const {
    switch (options.adsOutcome) {
        case AdOutcome::Fill:
            return std::nullopt;
        case AdOutcome::NoFill:
            return AdError{AdErrorCode::NoFill, "No fill."};
        case AdOutcome::Fail:
            return AdError{AdErrorCode::NetworkError, "Network error."};
    }
    // An outcome outside the listed values counts as a fill.
    return std::nullopt;
}

std::optional<MaxErrorInfo> SimAdsContext::MaxLoadError() const {
    switch (options.adsOutcome) {
        case AdOutcome::Fill:
            return std::nullopt;
        case AdOutcome::NoFill:
            return MaxErrorInfo{MaxErrorCode::NoFill, "No Fill"};
        case AdOutcome::Fail:
            return MaxErrorInfo{MaxErrorCode::NoNetwork, "No network connection"};
    }
    return std::nullopt;
}

// On the main-thread path fn has finished before this returns, so handlers run inside the caller;
// otherwise it is only queued and runs later.
void SimAdsContext::RaiseAdmob(std::function<void()> fn) {
    if (admobEventsOnMainThread)
        fn();
    else
        thread_.Post(std::move(fn));
}

}  // namespace vel::sdk
