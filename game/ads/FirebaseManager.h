#pragma once
// FirebaseManager: the remote ad configuration and the front to Firebase
// Analytics. One of the long-lived managers (a Singleton created at launch).
//
// Start-up, from its first frame; every step's answer arrives on a later
// frame, on the main thread:
//   dependency check → (available) register the default "config_ads_version"
//   → fetch with cache expiry 0 → activate (IsConfigFetched turns true when the
//   fetch ends, before activation) → store the activated text.
// Unavailable dependencies end the start-up: nothing is fetched this run and
// the stored or built-in configuration applies.
//
// Configuration reads (static, need no instance):
// - ConfigAdsVersion(): the stored preference "config_ads_version" parsed;
//   nothing stored: a new default (two default records), stored and returned.
//   Stored text that does not parse is left as it is (warned once per text)
//   and the defaults are used.
// - ConfigAds(): the record of the running app version, chosen afresh on
//   every read from what is stored now (a newly stored configuration applies
//   at the next read; only the parsing of an unchanged text is remembered):
//   the first whose Version equals the version, else the first record.
// - SetConfigAdsVersion(v): stores v's JSON text under "config_ads_version".
//
// Analytics (static): LogEvent sends a GameEvent with text parameters and
// logs "[FirebaseAnalytics] Log Event: {event text}"; LogEventRevenuneAdmob
// builds the AdMob "ad_impression" revenue event. Fire and forget.

#include <string>
#include <vector>

#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/FirebaseAnalytics.h"
#include "engine/sdk/FirebaseApp.h"
#include "engine/sdk/FirebaseRemoteConfig.h"
#include "game/ads/ConfigAds.h"
#include "game/ads/ConfigAdsVersion.h"
#include "game/ads/GameEvent.h"
#include "game/core/Singleton.h"

class FirebaseManager : public Singleton<FirebaseManager> {
  public:
    // The remote-config key and the stored-preference key.
    static constexpr const char* CONFIG_ADS_VERSION = "config_ads_version";

    // The dependency check reported "available" (at most once per run).
    bool IsInitialized() const { return isInitialized; }
    // The fetch step has finished, successfully or not (at most once per run).
    bool IsConfigFetched() const { return isConfigFetched; }

    static ::ConfigAds ConfigAds();
    static ::ConfigAdsVersion ConfigAdsVersion();
    static void SetConfigAdsVersion(const ::ConfigAdsVersion& value);

    // Activated remote values (else the registered default) of `key`; the
    // defaultValue argument is not consulted, as the client decides.
    std::string GetStringValue(const std::string& key, const std::string& defaultValue = {}) const;
    long long GetLongValue(const std::string& key, long long defaultValue = 0) const;
    bool GetBooleanValue(const std::string& key, bool defaultValue = false) const;
    double GetDoubleValue(const std::string& key, double defaultValue = 0) const;
    // A number a float cannot hold reads as 0.
    float GetFloatValue(const std::string& key, float defaultValue = 0) const;

    // Sets the analytics user property `name`.
    template <class V>
    void SetProperty(const std::string& name, const V& value) {
        SetPropertyText(name, GameEvent::TextOf(value));
    }

    static void LogEvent(const GameEvent& e);
    // "ad_impression" for an AdMob paid event: platform "admob", source
    // "AdMob", the unit, the format, currency "USD" (always), value in dollars.
    static void LogEventRevenuneAdmob(const vel::sdk::AdValue& adValue, const std::string& yourAdUnitID,
                                      const std::string& adFormat);
    // One text parameter per entry, same order.
    static std::vector<vel::sdk::AnalyticsParameter> BuildFirebase(const GameEvent& e);

    void OnFirstFrame() override;

  private:
    void OnDependencies(vel::sdk::DependencyStatus status);
    void InitializeRemoteConfig();
    void Fetch();
    void OnFetched();
    void OnActivated();
    vel::sdk::ConfigValue Value(const std::string& key) const;
    void SetPropertyText(const std::string& name, const std::string& value);

    bool isInitialized = false;
    bool isConfigFetched = false;
    // The client handles: the app checked at start-up and its remote config.
    vel::sdk::FirebaseApp* app = nullptr;
    vel::sdk::FirebaseRemoteConfig* remoteConfig = nullptr;
};
