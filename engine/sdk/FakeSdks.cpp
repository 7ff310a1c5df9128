#include "engine/sdk/FakeSdks.h"

#include "engine/core/Engine.h"

namespace vel::sdk {

FakeSdks FakeSdks::Install(Engine& engine) {
    auto admob = std::make_unique<FakeAdmobSdk>();
    auto max = std::make_unique<FakeMaxSdk>();
    auto firebase = std::make_unique<FakeFirebaseApp>();
    auto remote = std::make_unique<FakeRemoteConfig>();
    auto analytics = std::make_unique<FakeFirebaseAnalytics>();
    auto appsflyer = std::make_unique<FakeAppsflyer>();
    FakeSdks fakes{*admob, *max, *firebase, *remote, *analytics, *appsflyer};
    engine.SetService<AdmobSdk>(std::move(admob));
    engine.SetService<MaxSdk>(std::move(max));
    engine.SetService<FirebaseApp>(std::move(firebase));
    engine.SetService<FirebaseRemoteConfig>(std::move(remote));
    engine.SetService<FirebaseAnalytics>(std::move(analytics));
    engine.SetService<AppsflyerSdk>(std::move(appsflyer));
    return fakes;
}

}  // namespace vel::sdk
