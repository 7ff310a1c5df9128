#pragma once
// AdsSupport: what every ad component needs from the runtime — the SDK
// services, the ad clock, the player record, the app version, and callbacks
// that are safe to hand to an SDK.
//
// - The SDK lookups return the service attached to the engine, or null with
//   the error "[Ads] {name} is not installed" (the caller then does nothing).
// - Now(): the real-time clock in seconds since the application started, as
//   the 32-bit float the ad components keep their times in. Not affected by
//   the game's time scale.
// - Bind(self, &C::Handler): a callable that runs the handler only while the
//   component lives. SDKs outlive components, so every handler given to an
//   SDK goes through it (or checks a Ref itself). Main thread only.
// - BindOnce(self, &C::Handler, what): as Bind, for an answer that comes once
//   per request (a load, the initialisation). Some SDKs deliver one twice; the
//   second is logged ("[Ads] {what}: a second answer to one request is
//   ignored") and dropped, so nothing is retried, subscribed or started twice.
// - Subscriptions: the handlers a component added to an SDK's events,
//   removed together when it goes.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace vel::sdk {
class AdmobSdk;
class MaxSdk;
class AppsflyerSdk;
class FirebaseAnalytics;
class FirebaseApp;
class FirebaseRemoteConfig;
}  // namespace vel::sdk
class PlayerData;

namespace Ads {

vel::sdk::AdmobSdk* AdmobSdk();
vel::sdk::MaxSdk* MaxSdk();
vel::sdk::AppsflyerSdk* AppsflyerSdk();
vel::sdk::FirebaseAnalytics* FirebaseAnalytics();
vel::sdk::FirebaseApp* FirebaseApp();
vel::sdk::FirebaseRemoteConfig* FirebaseRemoteConfig();

// Seconds on the real-time clock since the application started.
float Now();
// The running application's version text (the engine's configuration).
std::string AppVersion();
// The player record (loaded on first use); null without a DataManager.
PlayerData* Player();
// The player's launch count; 0 without a record.
int TimeOpenApp();
// The shortest text that reads back to the same float ("420", "131.25").
std::string FloatText(float value);

// Waits `seconds` on the real-time clock, then calls `fn`. Start it on the
// component that owns the wait: StartRoutine(Ads::AfterRealSeconds(2, ...)).
vel::Routine AfterRealSeconds(double seconds, std::function<void()> fn);

template <class C, class... A>
auto Bind(C* self, void (C::*handler)(A...)) {
    return [ref = vel::Ref<C>(self), handler](A... args) {
        if (C* c = ref.Get()) (c->*handler)(args...);
    };
}

template <class C, class... A>
auto BindOnce(C* self, void (C::*handler)(A...), std::string what) {
    return [ref = vel::Ref<C>(self), handler, what = std::move(what),
            answered = std::make_shared<bool>(false)](A... args) {
        if (*answered) {
            vel::Log::Warning("[Ads] " + what + ": a second answer to one request is ignored");
            return;
        }
        *answered = true;
        if (C* c = ref.Get()) (c->*handler)(args...);
    };
}

// Handlers a component has added to the events of one SDK, removed together
// (Clear) when the component goes. Clear checks that the SDK is still the
// one subscribed to, so a replaced SDK is never touched.
class Subscriptions {
  public:
    template <class Event, class Handler>
    void Add(const void* sdk, Event& event, Handler&& handler) {
        owner = sdk;
        const int id = event.Add(std::forward<Handler>(handler));
        removers.push_back([&event, id] { event.Remove(id); });
    }
    // Removes every handler when `liveSdk` is the SDK they were added to.
    void Clear(const void* liveSdk) {
        if (liveSdk && liveSdk == owner)
            for (auto& remove : removers) remove();
        removers.clear();
        owner = nullptr;
    }
    size_t size() const { return removers.size(); }

  private:
    const void* owner = nullptr;
    std::vector<std::function<void()>> removers;
};

}  // namespace Ads
