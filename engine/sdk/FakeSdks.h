#pragma once
// FakeSdks: installs the test doubles of every SDK on an engine, as its
// services by interface, and hands them to the test.
//
//   auto fakes = vel::sdk::FakeSdks::Install(engine);
//   ... game code calls Engine::Get().Service<AdmobSdk>() ...
//   fakes.admob.SucceedLoad();

#include "engine/sdk/fake/FakeAdmobSdk.h"
#include "engine/sdk/fake/FakeAppsflyer.h"
#include "engine/sdk/fake/FakeFirebase.h"
#include "engine/sdk/fake/FakeMaxSdk.h"

namespace vel {
class Engine;
}

namespace vel::sdk {

struct FakeSdks {
    FakeAdmobSdk& admob;
    FakeMaxSdk& max;
    FakeFirebaseApp& firebase;
    FakeRemoteConfig& remoteConfig;
    FakeFirebaseAnalytics& analytics;
    FakeAppsflyer& appsflyer;

    static FakeSdks Install(Engine& engine);
};

}  // namespace vel::sdk
