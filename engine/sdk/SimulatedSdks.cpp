/*
 * Builds one shared ad context, hands it to the ad SDKs, and registers them with the other
 * simulated SDKs as engine services. After that, a per-frame hook drives everything: due events
 * run first, then the ad screen gets the pointer, then its clock advances. The engine owns the SDK
 * objects, while this class keeps plain pointers to them and undoes its own hook, pointer test and
 * host node when destroyed.
 */
#include "engine/sdk/SimulatedSdks.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PointerBlockers.h"
#include "engine/input/Input.h"
#include "engine/sdk/SdkServices.h"
#include "engine/sdk/sim/AdCreatives.h"
#include "engine/sdk/sim/AdScreenOverlay.h"
#include "engine/sdk/sim/SdkHost.h"
#include "engine/sdk/sim/SimAdmobSdk.h"
#include "engine/sdk/sim/SimAppsflyer.h"
#include "engine/sdk/sim/SimFirebaseAnalytics.h"
#include "engine/sdk/sim/SimFirebaseApp.h"
#include "engine/sdk/sim/SimMaxSdk.h"
#include "engine/sdk/sim/SimRemoteConfig.h"

namespace vel::sdk {

SimulatedSdks& SimulatedSdks::Install(Engine& engine, const SdkOptions& options, const SdkKeys& keys) {
    if (engine.Service<SimulatedSdks>()) {
        Log::Warning("[SimulatedSdks] installed again; the earlier simulation is replaced");
    }
    // The constructor does all the registering, so the six interface services are already replaced
    // while the earlier simulation is still the registered one; SetService then takes over this
    // object.
    auto sims = std::make_unique<SimulatedSdks>(engine, options, keys);
    return engine.SetService(std::move(sims));
}

SimulatedSdks::SimulatedSdks(Engine& engine, const SdkOptions& options, const SdkKeys& keys) : engine_(engine) {
    context_ = std::make_shared<SimAdsContext>(options, engine.app().screenWidth, engine.app().screenHeight);
    // Aliasing shared_ptr: it points at the queue member but owns the whole context, so an SDK
    // holding the queue keeps the context alive.
    std::shared_ptr<SdkEventQueue> queue(context_, &context_->queue);
    // The native samples' pictures, one a frame while the game starts (the
    // logo and loading screens), rather than when an ad is served.
    AdCreatives::PaintNativeAdsAhead(context_->queue, 0.5, 0.2);

    auto admob = std::make_unique<SimAdmobSdk>(context_, keys);
    auto max = std::make_unique<SimMaxSdk>(context_, keys);
    auto firebase = std::make_unique<SimFirebaseApp>(queue);
    // Activated values are kept in the data folder, unless another instance holds it (or it is unusable).
    const bool keep = !options.dataDir.empty() &&
                      (engine.dataFolder().writable() || engine.dataFolder().status() == DataFolder::Status::Memory);
    auto remote = std::make_unique<SimRemoteConfig>(
        queue,
        SimRemoteConfig::Settings{options.remoteConfigFile, options.fetchLatency, options.remoteConfigUnavailable,
                                  keep ? options.dataDir / SimRemoteConfig::kActiveFileName : std::filesystem::path{}});
    // So are the analytics and attribution records: a second instance keeps its own in memory.
    const std::filesystem::path records = keep ? options.dataDir : std::filesystem::path{};
    auto analytics = std::make_unique<SimFirebaseAnalytics>(records);
    auto appsflyer = std::make_unique<SimAppsflyer>(records);
    // Taken before the moves below, which leave these unique_ptrs null.
    admob_ = admob.get();
    max_ = max.get();
    firebase_ = firebase.get();
    remoteConfig_ = remote.get();
    analytics_ = analytics.get();
    appsflyer_ = appsflyer.get();
    InstallSdkServices(engine, {std::move(admob), std::move(max), std::move(firebase), std::move(remote),
                                std::move(analytics), std::move(appsflyer)});

    Input::Get();  // Input's hook first, so the ad screen sees this frame's pointer
    // The hook captures this, so it must not outlive the object; the destructor removes it.
    hook_ = engine.AddPhaseHook(FramePhase::Input, [this] { Step(); });

    auto ctx = context_;
    // The lambda holds the context itself rather than this. The screen counts y from the top, so
    // on a height of 1920 a pointer at y 1900 is tested at y 20.
    blocker_ = PointerBlockers::Ensure(engine).Add([ctx](Vec2 p) {
        return ctx->screen.BlocksPointer({p.x, float(ctx->screen.screenHeight()) - p.y});
    });

    Node* host = Node::Create("SdkHost");
    engine.scenes().KeepAcrossLoads(host);
    auto* overlay = host->AddComponent<AdScreenOverlay>();
    overlay->screen = std::shared_ptr<AdScreen>(context_, &context_->screen);
    auto* relay = host->AddComponent<SdkHost>();
    SimAdmobSdk* admobSdk = admob_;
    // The weak pointer keeps the relay from extending the context's life; once the context is
    // gone, a pause does nothing.
    relay->onAppPause = [admobSdk, life = std::weak_ptr<SimAdsContext>(context_)](bool paused) {
        if (!life.expired()) admobSdk->AppPaused(paused);
    };
    host_ = host;
}

SimulatedSdks::~SimulatedSdks() {
    // The hook goes first because it calls Step on this object. The blocker service and the host
    // node may already be gone, hence the checks.
    engine_.RemovePhaseHook(hook_);
    if (auto* b = engine_.Service<PointerBlockers>()) b->Remove(blocker_);
    if (host_) {
        if (auto* relay = host_->GetComponent<SdkHost>()) relay->onAppPause = nullptr;
        Destroy(host_.Get());
    }
}

AdScreen& SimulatedSdks::screen() { return context_->screen; }
SdkOptions& SimulatedSdks::options() { return context_->options; }

void SimulatedSdks::Step() {
    // Runs before the pointer is read, so a change made by a due event is on the screen before it
    // gets this frame's press.
    context_->queue.Run();
    const Input& in = Input::Get();
    const Vec2 p = in.pointerPosition();
    const Vec2 topLeft{p.x, float(context_->screen.screenHeight()) - p.y};
    // Down and up are tested separately, so a press and release within one frame arrive as both,
    // in that order.
    if (in.pointerWentDown()) context_->screen.PointerDown(topLeft);
    if (in.pointerWentUp()) context_->screen.PointerUp(topLeft);
    context_->screen.Tick(context_->queue.now());
}

}  // namespace vel::sdk
