#pragma once
// ConfigAds: the ad settings of one released app version — which formats are
// on, which AdMob units to request, how long to wait between interstitials.
//
// Delivered by remote configuration inside a ConfigAdsVersion and read afresh
// by every ad decision (FirebaseManager::ConfigAds()). JSON form: an object
// with the field names below as keys, in this order; a key missing from the
// text keeps the default of a new record.
//
// Reading is strict: a switch takes only true/false, a time only a JSON
// number a float can hold; anything else (a string, `true` for a time, 1e39)
// refuses the whole record, so a value is never stored unfaithfully. A time
// below 0 reads as 0 and one past kMaxSeconds as kMaxSeconds (logged).
//
// The seven AdMob unit defaults are build settings (vel::sdk::SdkKeys): the
// publisher's units in a release build, the networks' public test units in
// development. They are never literals in code.

#include <optional>
#include <string>
#include <string_view>

struct ConfigAds {
    std::string Version = "1.0.0";  // app version this record is for (exact match)
    float InterCappingTime = 15;    // seconds between two interstitials of one network
    float TimeLoading = 15;         // read by the loading screen
    float TimeRefreshBanner = 30;   // carried in the format; nothing uses it
    std::string IDBannerCollap;     // AdMob collapsible banner unit
    std::string IDBannerMrec;       // AdMob MREC unit
    std::string IDInterAOA;         // AdMob start-up interstitial unit
    std::string IDInter;            // AdMob interstitial unit
    std::string IDReward;           // AdMob rewarded unit
    std::string IDNative;           // AdMob native unit
    std::string IDOpenAds;          // AdMob app-open unit
    bool TurnOnBannerCollap = true;
    bool TurnOnBannerMrec = true;
    bool TurnOnInterAOA = true;  // start-up interstitial (first launch only)
    bool TurnOnInter = true;     // interstitials of both networks
    bool TurnOnReward = true;    // rewarded ads of both networks
    bool TurnOnNative = true;
    bool TurnOnOpenAds = true;
    bool ShowInterAOAWelcome = true;  // app-open ad when the language screen first shows

    static constexpr float kMaxSeconds = 86400;  // a day

    // Every default, the unit ids taken from this build's settings.
    ConfigAds();

    // The compact JSON text (keys in declaration order).
    std::string ToJson() const;
    // A record from JSON text; missing keys keep the defaults. Nothing (reason
    // in `error`) when the text is not such an object.
    static std::optional<ConfigAds> FromJson(std::string_view text, std::string* error = nullptr);

    // Brings the three times into 0..kMaxSeconds (logged when changed).
    void ClampTimes();

    bool operator==(const ConfigAds&) const = default;
};
