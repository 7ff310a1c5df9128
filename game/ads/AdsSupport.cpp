/*
 * Gives the ad components one way to reach SDK services, the clock, the version and the player
 * record. Missing pieces are answered with null, zero or empty text, so callers must check
 * pointers before use. The SDK getters all go through Find, which asks the engine again on each
 * call; nothing is cached here.
 */
#include "game/ads/AdsSupport.h"

#include <array>
#include <charconv>

#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/AppsflyerSdk.h"
#include "engine/sdk/FirebaseAnalytics.h"
#include "engine/sdk/FirebaseApp.h"
#include "engine/sdk/FirebaseRemoteConfig.h"
#include "engine/sdk/MaxSdk.h"
#include "game/core/DataManager.h"
#include "game/core/Logs.h"

namespace Ads {

namespace {
template <class S>
S* Find(const char* name) {
    // The engine is tested first because services are looked up on it; without an engine the
    // result is the same null and log line as for a missing service.
    S* service = vel::Engine::Exists() ? vel::Engine::Get().Service<S>() : nullptr;
    if (!service) Logs::LogError(std::string("[Ads] ") + name + " is not installed");
    return service;
}
}  // namespace

vel::sdk::AdmobSdk* AdmobSdk() { return Find<vel::sdk::AdmobSdk>("the AdMob SDK"); }
vel::sdk::MaxSdk* MaxSdk() { return Find<vel::sdk::MaxSdk>("the AppLovin MAX SDK"); }
vel::sdk::AppsflyerSdk* AppsflyerSdk() { return Find<vel::sdk::AppsflyerSdk>("the AppsFlyer SDK"); }
vel::sdk::FirebaseAnalytics* FirebaseAnalytics() { return Find<vel::sdk::FirebaseAnalytics>("Firebase Analytics"); }
vel::sdk::FirebaseApp* FirebaseApp() { return Find<vel::sdk::FirebaseApp>("the Firebase app"); }
vel::sdk::FirebaseRemoteConfig* FirebaseRemoteConfig() {
    return Find<vel::sdk::FirebaseRemoteConfig>("Firebase Remote Config");
}

float Now() { return vel::Engine::Exists() ? static_cast<float>(vel::Time::realtimeSinceStartup()) : 0.f; }

std::string AppVersion() { return vel::Engine::Exists() ? vel::Engine::Get().config().version : std::string(); }

PlayerData* Player() {
    DataManager* data = DataManager::Instance();
    return data ? &data->PlayerData() : nullptr;
}

int TimeOpenApp() {
    const PlayerData* player = Player();
    return player ? player->TimeOpenApp : 0;
}

// Both parameters are taken by value because the coroutine is still waiting after the caller's
// temporaries are gone; a reference to the callback would dangle.
vel::Routine AfterRealSeconds(double seconds, std::function<void()> fn) {
    co_await vel::WaitRealSeconds{seconds};
    if (fn) fn();
}

std::string FloatText(float value) {
    std::array<char, 32> buffer{};
    // to_chars writes no terminator, so the text is cut at the returned end. 0.1f gives "0.1",
    // where the to_string fallback gives "0.100000".
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::to_string(value);
}

}  // namespace Ads
