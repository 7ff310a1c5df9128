#pragma once
// ConfigAdsVersion: the ad settings of every released app version, one
// ConfigAds record each — the value of the remote-config key and stored
// preference "config_ads_version".
//
// JSON form: {"LstConfigAds":[{...ConfigAds...}, ...]}.
// - A new one holds two records with every default.
// - Parsing completes records with missing keys from the defaults; a missing
//   or empty list reads as the two default records, so a reader always finds
//   a record. Text that is not such an object does not parse.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/ConfigAds.h"

struct ConfigAdsVersion {
    std::vector<ConfigAds> LstConfigAds{ConfigAds{}, ConfigAds{}};

    // The compact JSON text.
    std::string ToJson() const;
    // See the header comment; nothing (reason in `error`) when it does not parse.
    static std::optional<ConfigAdsVersion> FromJson(std::string_view text, std::string* error = nullptr);
    // The first record whose Version equals `version` (exact, case-sensitive),
    // else the first record, else a default record.
    ConfigAds Choose(std::string_view version) const;

    bool operator==(const ConfigAdsVersion&) const = default;
};
