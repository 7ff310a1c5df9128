#include "game/ads/ConfigAds.h"

#include "engine/core/Json.h"
#include "engine/sdk/SdkKeys.h"
#include "game/ads/ConfigAdsJson.h"

ConfigAds::ConfigAds() {
    const auto keys = vel::sdk::SdkKeys::FromBuild();
    IDBannerCollap = keys.admobBannerUnit;
    IDBannerMrec = keys.admobMrecUnit;
    IDInterAOA = keys.admobInterAoaUnit;
    IDInter = keys.admobInterUnit;
    IDReward = keys.admobRewardUnit;
    IDNative = keys.admobNativeUnit;
    IDOpenAds = keys.admobOpenUnit;
}

std::string ConfigAds::ToJson() const { return vel::ToJson(*this); }

std::optional<ConfigAds> ConfigAds::FromJson(std::string_view text, std::string* error) {
    ConfigAds record;
    if (!vel::FromJson(text, record, error)) return std::nullopt;
    return record;
}
