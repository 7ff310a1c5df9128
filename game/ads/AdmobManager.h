#pragma once
// AdmobManager: starts the AdMob SDK once per run and loads every AdMob
// format the remote configuration switches on, one format per frame. Holds
// the game's AdMob components; screens find them here. One of the long-lived
// managers (a Singleton created at launch).
//
// Init() (called once, by the launch after consent):
//   logs "AdmobManager-Init-WaitingFirebabse"; with waitingFirebase, waits
//   until FirebaseManager::IsConfigFetched or timeWatingFirebase seconds
//   (steps of timeSpace on the real-time clock), else goes on at once;
//   RealInit: events raised on the main thread, then the SDK is initialised.
// On the SDK's answer: each adapter's state is logged, then the load
// sequence, one step per frame, each reading ConfigAds afresh:
//   1. interstitial: the start-up unit when TurnOnInterAOA and this is the
//      first launch (TimeOpenApp 1), else the regular unit when TurnOnInter;
//   2. app-open (TurnOnOpenAds); 3. rewarded (TurnOnReward);
//   4. banner, loaded hidden (TurnOnBannerCollap); 5. native preload (TurnOnNative).
//
// Which network serves which request is fixed by the call site: AdMob serves
// the start-up interstitial, the interstitial after the rating panel, the
// app-open ad, the bottom banner and the native slots; AppLovin MAX
// (ApplovinManager) the interstitials of the game's own buttons and the MREC.

#include "engine/core/Routine.h"
#include "engine/sdk/AdmobTypes.h"
#include "game/ads/AdmobAOA.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdmobInter.h"
#include "game/ads/AdmobNative.h"
#include "game/ads/AdmobReward.h"
#include "game/core/Singleton.h"

class AdmobManager : public Singleton<AdmobManager> {
  public:
    // The ad components, set when the manager is built.
    vel::Ref<::AdmobInter> admobInter;
    vel::Ref<::AdmobNative> admobNative;
    vel::Ref<::AdmobBanner> admobBanner;
    vel::Ref<::AdmobAOA> admobAOA;
    vel::Ref<::AdmobReward> admobReward;
    bool waitingFirebase = true;   // wait for the remote configuration first
    float timeWatingFirebase = 3;  // seconds, the wait's limit
    float timeSpace = 0.1f;        // seconds, the wait's step

    ::AdmobInter* AdmobInter() const { return admobInter.Get(); }
    ::AdmobNative* AdmobNative() const { return admobNative.Get(); }
    ::AdmobBanner* AdmobBanner() const { return admobBanner.Get(); }
    ::AdmobAOA* AdmobAOA() const { return admobAOA.Get(); }
    ::AdmobReward* AdmobReward() const { return admobReward.Get(); }

    // Starts the SDK (once per run; a repeat is logged and ignored).
    void Init();
    // The SDK has been asked to start.
    bool started() const { return realInitDone; }

  private:
    vel::Routine WaitFirebase();
    void RealInit();
    void OnInitialized(const vel::sdk::InitializationStatus& status);
    vel::Routine LoadSequence();

    bool initCalled = false;
    bool realInitDone = false;
};
