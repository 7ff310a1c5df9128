#pragma once
// SdkServices: the SDK interfaces the game reaches as engine services, and
// the one place that installs them together. The simulated backends and the
// test doubles both go through it, so the set of SDK services is written once.
//
//   InstallSdkServices(engine, {std::move(admob), std::move(max), ...});
//   engine.Service<AdmobSdk>()->Initialize(...);

#include <memory>

#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/AppsflyerSdk.h"
#include "engine/sdk/FirebaseAnalytics.h"
#include "engine/sdk/FirebaseApp.h"
#include "engine/sdk/FirebaseRemoteConfig.h"
#include "engine/sdk/MaxSdk.h"

namespace vel {
class Engine;
}

namespace vel::sdk {

struct SdkServices {
    std::unique_ptr<AdmobSdk> admob;
    std::unique_ptr<MaxSdk> max;
    std::unique_ptr<FirebaseApp> firebase;
    std::unique_ptr<FirebaseRemoteConfig> remoteConfig;
    std::unique_ptr<FirebaseAnalytics> analytics;
    std::unique_ptr<AppsflyerSdk> appsflyer;
};

// Registers each one as the engine's service of its interface type,
// replacing an earlier one of the same type.
void InstallSdkServices(Engine& engine, SdkServices services);

}  // namespace vel::sdk
