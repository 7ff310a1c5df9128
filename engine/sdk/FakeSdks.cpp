/*
 * Builds one fake per SDK, passes the owning pointers to InstallSdkServices and returns references
 * to the same objects.
 */
#include "engine/sdk/FakeSdks.h"

#include "engine/core/Engine.h"
#include "engine/sdk/SdkServices.h"

namespace vel::sdk {

FakeSdks FakeSdks::Install(Engine& engine) {
    auto admob = std::make_unique<FakeAdmobSdk>();
    auto max = std::make_unique<FakeMaxSdk>();
    auto firebase = std::make_unique<FakeFirebaseApp>();
    auto remote = std::make_unique<FakeRemoteConfig>();
    auto analytics = std::make_unique<FakeFirebaseAnalytics>();
    auto appsflyer = std::make_unique<FakeAppsflyer>();
    // Bound before the moves below empty the pointers; moving a unique_ptr leaves its object at
    // the same address, so the references still hold.
    FakeSdks fakes{*admob, *max, *firebase, *remote, *analytics, *appsflyer};
    InstallSdkServices(engine, {std::move(admob), std::move(max), std::move(firebase), std::move(remote),
                                std::move(analytics), std::move(appsflyer)});
    return fakes;
}

}  // namespace vel::sdk
