/*
 * Copies the constants of velumbra/SdkKeys.h one by one into a new SdkKeys, so callers hold the
 * account settings as a plain value of their own. A field added to the struct stays empty until it
 * is assigned here too.
 */
#include "engine/sdk/SdkKeys.h"

#include "velumbra/SdkKeys.h"

namespace vel::sdk {

SdkKeys SdkKeys::FromBuild() {
    SdkKeys k;
    k.admobAppId = build::kAdmobAppId;
    k.admobBannerUnit = build::kAdmobBannerUnit;
    k.admobMrecUnit = build::kAdmobMrecUnit;
    k.admobInterAoaUnit = build::kAdmobInterAoaUnit;
    k.admobInterUnit = build::kAdmobInterUnit;
    k.admobRewardUnit = build::kAdmobRewardUnit;
    k.admobNativeUnit = build::kAdmobNativeUnit;
    k.admobOpenUnit = build::kAdmobOpenUnit;
    k.maxSdkKey = build::kMaxSdkKey;
    k.maxInterUnit = build::kMaxInterUnit;
    k.maxRewardUnit = build::kMaxRewardUnit;
    k.maxMrecUnit = build::kMaxMrecUnit;
    k.appsflyerDevKey = build::kAppsflyerDevKey;
    k.appsflyerAppId = build::kAppsflyerAppId;
    return k;
}

}  // namespace vel::sdk
