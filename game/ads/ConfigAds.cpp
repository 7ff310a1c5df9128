/*
 * Builds ad settings records from this build's unit ids and from JSON text. FromJson fills a
 * default record from the text, gives nothing when parsing fails, and clamps the times before it
 * returns the record.
 */
#include "game/ads/ConfigAds.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/sdk/SdkKeys.h"
#include "game/ads/ConfigAdsJson.h"
#include "game/core/Logs.h"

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

namespace {

// A time from outside: below 0 reads as 0, past a day as a day (logged).
void ClampSeconds(float& value, const char* name, const std::string& version) {
    // For example, -5 becomes 0 and 100000 becomes 86400, while 15 stays and returns below without
    // a log line.
    const float clamped = std::clamp(value, 0.0f, ConfigAds::kMaxSeconds);
    if (clamped == value) return;
    Logs::LogWarning("[ConfigAds] " + std::string(name) + " " + std::to_string(value) + " of version \"" + version +
                     "\" is outside 0.." + std::to_string(static_cast<int>(ConfigAds::kMaxSeconds)) + " s: read as " +
                     std::to_string(clamped));
    value = clamped;
}

}  // namespace

std::optional<ConfigAds> ConfigAds::FromJson(std::string_view text, std::string* error) {
    // Starts from the constructor's defaults, unit ids included, which is what a key missing from
    // the text keeps.
    ConfigAds record;
    if (!vel::FromJson(text, record, error)) return std::nullopt;
    record.ClampTimes();
    return record;
}

void ConfigAds::ClampTimes() {
    // Runs after parsing, so the warning can name the record's own Version.
    ClampSeconds(InterCappingTime, "InterCappingTime", Version);
    ClampSeconds(TimeLoading, "TimeLoading", Version);
    ClampSeconds(TimeRefreshBanner, "TimeRefreshBanner", Version);
}
