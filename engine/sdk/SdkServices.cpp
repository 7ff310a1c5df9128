/*
 * Moves each backend out of the bundle into the engine under its interface type, so code that
 * looks up a service needs no knowledge of the implementation behind it.
 */
#include "engine/sdk/SdkServices.h"

#include "engine/core/Engine.h"

namespace vel::sdk {

void InstallSdkServices(Engine& engine, SdkServices services) {
    engine.SetService<AdmobSdk>(std::move(services.admob));
    engine.SetService<MaxSdk>(std::move(services.max));
    engine.SetService<FirebaseApp>(std::move(services.firebase));
    engine.SetService<FirebaseRemoteConfig>(std::move(services.remoteConfig));
    engine.SetService<FirebaseAnalytics>(std::move(services.analytics));
    engine.SetService<AppsflyerSdk>(std::move(services.appsflyer));
}

}  // namespace vel::sdk
