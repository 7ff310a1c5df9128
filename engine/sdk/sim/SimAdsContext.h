#pragma once
// SimAdsContext: what the simulated ad networks share — the options, the
// queue of timed events, the ad screen and the SDK thread — owned jointly by
// the simulated SDKs and the objects they hand out (ads, views, loaders),
// which keep only weak references to it.

#include <functional>
#include <optional>

#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/MaxTypes.h"
#include "engine/sdk/SdkOptions.h"
#include "engine/sdk/sim/AdScreen.h"
#include "engine/sdk/sim/CallbackThread.h"
#include "engine/sdk/sim/SdkEventQueue.h"

namespace vel::sdk {

class SimAdsContext {
  public:
    SimAdsContext(SdkOptions options, int screenWidth, int screenHeight);

    SdkOptions options;  // may be changed while running (tests switch the outcome)
    SdkEventQueue queue;
    AdScreen screen;

    // Density-independent pixels to screen pixels at options.screenDpi.
    float density() const;
    int DpToPx(int dp) const;
    int screenWidthDp() const;

    // The error a request answers with under the current outcome; none for a fill.
    std::optional<AdError> AdmobLoadError() const;
    std::optional<MaxErrorInfo> MaxLoadError() const;
    // A new sample creative for each ad served.
    int NextCreative() { return creative_++; }
    int NextResponse() { return ++response_; }

    // AdMob raises its events here: at once on the main thread when told so,
    // else on the SDK thread.
    bool admobEventsOnMainThread = false;
    void RaiseAdmob(std::function<void()> fn);
    // The native-ad add-on always answers on the SDK thread.
    void RaiseOnSdkThread(std::function<void()> fn) { thread_.Post(std::move(fn)); }
    // Waits until every SDK-thread callback posted so far has run.
    void DrainSdkThread() { thread_.Drain(); }

  private:
    int creative_ = 0;
    int response_ = 0;
    CallbackThread thread_;  // last: joined before the rest goes
};

}  // namespace vel::sdk
