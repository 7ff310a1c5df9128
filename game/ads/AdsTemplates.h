#pragma once
// AdsTemplates: the templates of the ad subsystem's long-lived managers, for
// GameManager's `managers` list (each builds one node, named after its
// class, with its components and their settings):
//
//   "Managers/FirebaseManager"   FirebaseManager
//   "Managers/AppsflyerManager"  AppsflyerManager (keys: build settings)
//   "Managers/GDPRScript"        Game::GDPRScript
//   "Managers/AdmobManager"      AdmobManager (waits for the configuration)
//                                with children "admobInter", "admobNative",
//                                "admobBanner", "admobAOA", "admobReward",
//                                and the unreferenced "AdmobInterAOA", "AdmobMrec"
//   "Managers/ApplovinManager"   ApplovinManager with "appLovinInter",
//                                "applovinReward", "applovinMrec", "ApplovinBanner"
//
// Native slot indices: kNativeIndexFirstLaunch is preloaded only at the very
// first launch (the screens of the first run: continent chooser, tutorial);
// kNativeIndexScreens at every launch (game screen, result screen, saved
// picture view). A slot with another index, or -1, loads its own ad.
//
// Register() adds them to vel::Templates (again: replaces them); Launch()
// lists them in the order the launch builds them.

#include <vector>

namespace vel {
class Template;
}

class AdsTemplates {
  public:
    static constexpr int kNativeIndexFirstLaunch = 1;
    static constexpr int kNativeIndexScreens = 2;

    static constexpr const char* kFirebaseManager = "Managers/FirebaseManager";
    static constexpr const char* kAppsflyerManager = "Managers/AppsflyerManager";
    static constexpr const char* kGDPRScript = "Managers/GDPRScript";
    static constexpr const char* kAdmobManager = "Managers/AdmobManager";
    static constexpr const char* kApplovinManager = "Managers/ApplovinManager";

    static void Register();
    // The registered templates in launch order: Firebase, AppsFlyer, consent,
    // AdMob, MAX (registers them first when needed).
    static std::vector<const vel::Template*> Launch();
};
