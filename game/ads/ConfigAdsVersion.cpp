/*
 * Reads and writes the list of per-version ad settings and picks the record for a given app
 * version.
 */
#include "game/ads/ConfigAdsVersion.h"

#include "game/ads/ConfigAdsJson.h"

std::string ConfigAdsVersion::ToJson() const { return vel::ToJson(*this); }

std::optional<ConfigAdsVersion> ConfigAdsVersion::FromJson(std::string_view text, std::string* error) {
    ConfigAdsVersion parsed;
    if (!vel::FromJson(text, parsed, error)) return std::nullopt;
    // An empty list would leave the ad components without a record.
    if (parsed.LstConfigAds.empty()) parsed.LstConfigAds = ConfigAdsVersion{}.LstConfigAds;
    // The records were parsed as part of the list, not through ConfigAds::FromJson, so their times
    // have not been limited yet.
    for (ConfigAds& record : parsed.LstConfigAds) record.ClampTimes();
    return parsed;
}

ConfigAds ConfigAdsVersion::Choose(std::string_view version) const {
    for (const auto& record : LstConfigAds)
        if (record.Version == version) return record;
    // With records "1.0.0" and "1.2.0", version "1.3.0" gets the "1.0.0" one, so the order of the
    // list matters.
    if (!LstConfigAds.empty()) return LstConfigAds.front();
    return ConfigAds{};
}
