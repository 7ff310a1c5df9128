#pragma once
// SdkKeys: the account keys and ad unit ids the SDKs are started with.
//
// FromBuild() gives this build's settings (CMake cache variables
// VELUMBRA_ADMOB_*_UNIT, VELUMBRA_MAX_*, VELUMBRA_APPSFLYER_*). The ad units
// default to the networks' public test units. Tests make their own.
//
// The MAX SDK key and the AppsFlyer dev key are secrets: nothing may log,
// write or draw them; say only whether one is set (HasMaxSdkKey, ...).

#include <string>

namespace vel::sdk {

struct SdkKeys {
    std::string admobAppId;
    // AdMob units, one per format of the remote ad configuration's defaults.
    std::string admobBannerUnit, admobMrecUnit, admobInterAoaUnit, admobInterUnit;
    std::string admobRewardUnit, admobNativeUnit, admobOpenUnit;
    std::string maxSdkKey;  // secret
    std::string maxInterUnit, maxRewardUnit, maxMrecUnit;
    std::string appsflyerDevKey;  // secret
    std::string appsflyerAppId;

    static SdkKeys FromBuild();
    bool HasMaxSdkKey() const { return !maxSdkKey.empty(); }
    bool HasAppsflyerDevKey() const { return !appsflyerDevKey.empty(); }
};

}  // namespace vel::sdk
