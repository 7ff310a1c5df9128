/*
 * Loads one interstitial through the installed AdmobSdk and shows it from the load callback,
 * initializing the SDK first when that has not happened yet. A true result says only that the load
 * or the initialization was asked for; a failed load shows up just in the log.
 */
#include "engine/sdk/DemoAds.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/SdkKeys.h"

namespace vel::sdk {

namespace {
void LoadAndShow(AdmobSdk& sdk) {
    sdk.LoadInterstitialAd(SdkKeys::FromBuild().admobInterUnit, {},
                           [](std::shared_ptr<InterstitialAd> ad, const AdError* error) {
                               if (!ad) {
                                   // A null ad marks the failure; error is checked too, so a
                                   // missing one logs "no ad".
                                   Log::Warning("[DemoAds] interstitial failed to load: " +
                                                (error ? error->ToString() : std::string("no ad")));
                                   return;
                               }
                               Log::Info("[DemoAds] interstitial loaded; showing it");
                               ad->Show();  // the SDK keeps the ad while it is on screen
                           });
}
}  // namespace

bool ShowDemoInterstitial() {
    auto* sdk = Engine::Exists() ? Engine::Get().Service<AdmobSdk>() : nullptr;
    if (!sdk) {
        Log::Warning("[DemoAds] no AdmobSdk is installed; nothing to show");
        return false;
    }
    if (sdk->initialized()) {
        LoadAndShow(*sdk);
    } else {
        // Set ahead of Initialize, so the choice is in place before its callback starts the load.
        sdk->SetRaiseAdEventsOnMainThread(true);
        sdk->Initialize([sdk](const InitializationStatus&) { LoadAndShow(*sdk); });
    }
    return true;
}

}  // namespace vel::sdk
