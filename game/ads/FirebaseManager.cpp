/*
 * Keeps the ad configuration in the preferences, refreshes it from Firebase Remote Config at
 * start-up and sends analytics events. Ad decisions read only the stored text, so they work
 * before, during and without a fetch. The start-up chain is asynchronous: dependency check, remote
 * defaults, fetch, activation, then the activated text is parsed and stored, where the next read
 * picks it up. The analytics calls don't depend on that chain; they look their service up each
 * time.
 */
#include "game/ads/FirebaseManager.h"

#include <cmath>
#include <limits>
#include <map>

#include "game/ads/AdsSupport.h"
#include "game/core/Logs.h"

namespace {
vel::Preferences& Store() { return vel::Engine::Get().preferences(); }

// The last stored text read and what it parsed to. Reads still go to the
// store every time; only the parsing of an unchanged text is skipped (it
// costs tens of microseconds, and waiting native slots read every frame).
struct ParsedText {
    std::string text;
    // Tells an untouched cache from one that has read an empty text; both hold an empty string in
    // text.
    bool valid = false;
    // Whether the text was accepted. When it was not, value holds the built-in configuration.
    bool parsed = false;
    ::ConfigAdsVersion value;
};
ParsedText& LastParsed() {
    static ParsedText last;
    return last;
}
}  // namespace

// Configuration --------------------------------------------------------------

::ConfigAdsVersion FirebaseManager::ConfigAdsVersion() {
    // Without an engine there are no preferences to read, so the built-in records are returned and
    // nothing is stored.
    if (!vel::Engine::Exists()) return {};
    if (!Store().HasKey(CONFIG_ADS_VERSION)) {
        ::ConfigAdsVersion made;
        // The first read writes the defaults, so later reads find the key and take the path below.
        SetConfigAdsVersion(made);
        return made;
    }
    const std::string text = Store().GetString(CONFIG_ADS_VERSION);
    ParsedText& last = LastParsed();
    // Comparing the text itself means a write needs no separate step to reset the cache: whatever
    // SetConfigAdsVersion stores is noticed at the next read.
    if (!last.valid || last.text != text) {
        std::string error;
        // The leading :: picks the type; inside this class the plain name is the method.
        auto parsed = ::ConfigAdsVersion::FromJson(text, &error);
        last.valid = true;
        // Remembered even when parsing failed, otherwise a bad text would be parsed and warned
        // about again at every read.
        last.text = text;
        last.parsed = parsed.has_value();
        last.value = parsed ? std::move(*parsed) : ::ConfigAdsVersion{};
        // Warned once per stored text, not at every ad decision.
        if (!last.parsed)
            Logs::LogWarning("[FirebaseManager] The stored \"config_ads_version\" does not parse (" + error +
                             "); the built-in configuration applies");
    }
    return last.value;
}

void FirebaseManager::SetConfigAdsVersion(const ::ConfigAdsVersion& value) {
    if (!vel::Engine::Exists()) return;
    Store().SetString(CONFIG_ADS_VERSION, value.ToJson());
    Store().Save();
}

::ConfigAds FirebaseManager::ConfigAds() { return ConfigAdsVersion().Choose(Ads::AppVersion()); }

// Start-up ---------------------------------------------------------------------

void FirebaseManager::OnFirstFrame() {
    app = Ads::FirebaseApp();
    if (!app) return;
    // The rest of the start-up hangs on this callback; without a Firebase app it never begins and
    // the stored configuration stays in use.
    app->CheckAndFixDependencies(Ads::Bind(this, &FirebaseManager::OnDependencies));
}

void FirebaseManager::OnDependencies(vel::sdk::DependencyStatus status) {
    if (status != vel::sdk::DependencyStatus::Available) {
        Logs::LogError(std::string("FirebaseManager-Init-NonAvailable: ") + vel::sdk::ToString(status));
        return;
    }
    Logs::Log("FirebaseManager-Init-Available");
    // Means that the dependencies are available; the remote configuration has not been fetched at
    // this point.
    isInitialized = true;
    InitializeRemoteConfig();
}

void FirebaseManager::InitializeRemoteConfig() {
    remoteConfig = Ads::FirebaseRemoteConfig();
    if (!remoteConfig) return;
    // Gives the key a text that parses, for the case that the service has never delivered one.
    std::map<std::string, std::string> defaults{{CONFIG_ADS_VERSION, ::ConfigAdsVersion{}.ToJson()}};
    Logs::Log("FirebaseManager-InitializeRemoteConfig-SetDefaultValue");
    remoteConfig->SetDefaults(std::move(defaults), [self = vel::Ref<FirebaseManager>(this)](const auto&) {
        if (!self) return;
        Logs::Log("FirebaseManager-InitializeRemoteConfig-TaskIsCompleted");
        // Started from the callback, so the defaults are in place before any fetched value is
        // activated.
        self->Fetch();
    });
}

// Uses remoteConfig without a check, as do OnFetched and OnActivated: they are reached only
// through InitializeRemoteConfig, which stops when there is none.
void FirebaseManager::Fetch() {
    Logs::Log("FirebaseManager - Fetch");
    // Cache expiry zero: the service is asked afresh at every start.
    remoteConfig->Fetch(0, [self = vel::Ref<FirebaseManager>(this)](const auto&) {
        if (self) self->OnFetched();
    });
}

void FirebaseManager::OnFetched() {
    // A failed fetch goes on too: activation then keeps the last activated values.
    Logs::Log("FirebaseManager-Fetch-Completed");
    remoteConfig->Activate([self = vel::Ref<FirebaseManager>(this)](bool, const auto&) {
        if (self) self->OnActivated();
    });
    // Says that the fetch has ended, with or without success. It does not wait for the activation
    // callback, so it is no sign that the new configuration is stored.
    isConfigFetched = true;
}

void FirebaseManager::OnActivated() {
    Logs::Log("FirebaseManager-Fetch-Active-Completed");
    // Read only after activation, because fetched values do not show in GetValue until they are
    // activated.
    const std::string text = remoteConfig->GetValue(CONFIG_ADS_VERSION).StringValue();
    std::string error;
    // What gets stored is the parsed record written out again, not the remote text: missing keys
    // are filled in and times limited. A remote InterCappingTime of -5 is therefore stored as 0.
    if (auto parsed = ::ConfigAdsVersion::FromJson(text, &error))
        SetConfigAdsVersion(*parsed);
    else
        Logs::LogWarning("[FirebaseManager] The remote \"config_ads_version\" does not parse (" + error +
                         "); the stored configuration stays");
    Logs::Log("FirebaseManager-Fetch-Active-Completed-End");
}

// Remote values ------------------------------------------------------------------

vel::sdk::ConfigValue FirebaseManager::Value(const std::string& key) const {
    // Before the remote configuration is set up, the getters below convert a default ConfigValue.
    if (!remoteConfig) return {};
    return remoteConfig->GetValue(key);
}

std::string FirebaseManager::GetStringValue(const std::string& key, const std::string&) const {
    return Value(key).StringValue();
}
long long FirebaseManager::GetLongValue(const std::string& key, long long) const { return Value(key).LongValue(); }
bool FirebaseManager::GetBooleanValue(const std::string& key, bool) const { return Value(key).BooleanValue(); }
double FirebaseManager::GetDoubleValue(const std::string& key, double) const { return Value(key).DoubleValue(); }
float FirebaseManager::GetFloatValue(const std::string& key, float) const {
    // A number a float cannot hold reads as 0, as any text that is not a number.
    const double d = Value(key).DoubleValue();
    // The test is written so that NaN fails it too and gives 0. It must come before the cast,
    // since converting a double beyond the float range is undefined behaviour: 1e39 gives 0, 0.5
    // passes.
    return std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()) ? static_cast<float>(d) : 0.0f;
}

// Analytics ----------------------------------------------------------------------

void FirebaseManager::SetPropertyText(const std::string& name, const std::string& value) {
    // Without the analytics service the property is dropped, not kept for later.
    if (auto* analytics = Ads::FirebaseAnalytics()) analytics->SetUserProperty(name, value);
}

std::vector<vel::sdk::AnalyticsParameter> FirebaseManager::BuildFirebase(const GameEvent& e) {
    std::vector<vel::sdk::AnalyticsParameter> parameters;
    parameters.reserve(e.eventParamaters.size());
    for (const auto& [key, value] : e.eventParamaters) parameters.emplace_back(key, value);
    return parameters;
}

void FirebaseManager::LogEvent(const GameEvent& e) {
    // Only the sending depends on the service; the log line below is written either way.
    if (auto* analytics = Ads::FirebaseAnalytics()) analytics->LogEvent(e.name, BuildFirebase(e));
    Logs::Log("[FirebaseAnalytics] Log Event: " + e.ToString());
}

// Converts micro-units to dollars, so 12500 is reported as 0.0125, and goes through LogEvent,
// which also puts each impression in the log.
void FirebaseManager::LogEventRevenuneAdmob(const vel::sdk::AdValue& adValue, const std::string& yourAdUnitID,
                                            const std::string& adFormat) {
    // The ad's own currency code is not used: the revenue is always reported in USD.
    LogEvent(GameEvent::Create("ad_impression")
                 .Add("ad_platform", "admob")
                 .Add("ad_source", "AdMob")
                 .Add("ad_unit_name", yourAdUnitID)
                 .Add("ad_format", adFormat)
                 .Add("currency", "USD")
                 .Add("value", static_cast<double>(adValue.value) / 1000000.0));
}
