#pragma once
// SimulatedSdks: installs the desktop stand-ins of every SDK on an engine.
//
//   auto& sims = vel::sdk::SimulatedSdks::Install(engine, options);
//   engine.Service<vel::sdk::AdmobSdk>()->Initialize(...);   // what the game does
//
// - Registers, as the engine's services by interface: AdmobSdk, MaxSdk,
//   FirebaseApp, FirebaseRemoteConfig, FirebaseAnalytics, AppsflyerSdk; and
//   itself (SimulatedSdks) for tools and tests that reach the simulations.
// - Adds an Input-phase hook (after Input's own) that runs the SDKs' timed
//   events, feeds the ad screen the frame's pointer and ticks its clock.
// - Creates the node "SdkHost", kept across scene loads, with the ad overlay
//   (drawn by the render system over everything) and the app-pause relay.
// - Registers a PointerBlockers test: an open full-screen ad takes every
//   press, a visible banner or MREC those inside it.
// Installing twice on one engine replaces the first set.

#include "engine/core/Object.h"
#include "engine/sdk/SdkKeys.h"
#include "engine/sdk/SdkOptions.h"

#include <memory>

namespace vel {
class Engine;
class Node;
}  // namespace vel

namespace vel::sdk {

class SimAdsContext;
class AdScreen;
class SimAdmobSdk;
class SimMaxSdk;
class SimFirebaseApp;
class SimRemoteConfig;
class SimFirebaseAnalytics;
class SimAppsflyer;

class SimulatedSdks {
  public:
    static SimulatedSdks& Install(Engine& engine, const SdkOptions& options,
                                  const SdkKeys& keys = SdkKeys::FromBuild());

    SimulatedSdks(Engine& engine, const SdkOptions& options, const SdkKeys& keys);
    ~SimulatedSdks();
    SimulatedSdks(const SimulatedSdks&) = delete;
    SimulatedSdks& operator=(const SimulatedSdks&) = delete;

    SimAdmobSdk& admob() { return *admob_; }
    SimMaxSdk& max() { return *max_; }
    SimFirebaseApp& firebase() { return *firebase_; }
    SimRemoteConfig& remoteConfig() { return *remoteConfig_; }
    SimFirebaseAnalytics& analytics() { return *analytics_; }
    SimAppsflyer& appsflyer() { return *appsflyer_; }
    SimAdsContext& ads() { return *context_; }
    AdScreen& screen();
    // Options of the running simulation (changes apply to later requests).
    SdkOptions& options();

    // One frame of the simulation: the Input-phase hook calls it.
    void Step();

  private:
    Engine& engine_;
    std::shared_ptr<SimAdsContext> context_;
    SimAdmobSdk* admob_ = nullptr;
    SimMaxSdk* max_ = nullptr;
    SimFirebaseApp* firebase_ = nullptr;
    SimRemoteConfig* remoteConfig_ = nullptr;
    SimFirebaseAnalytics* analytics_ = nullptr;
    SimAppsflyer* appsflyer_ = nullptr;
    int hook_ = 0;
    int blocker_ = 0;
    Ref<Node> host_;
};

}  // namespace vel::sdk
