/*
 * Builds the bundle of platform services, hangs it on the engine as one service and keeps it
 * working through a hook in the Input phase. InstallDesktop turns options into services, Install
 * hands them to the engine and then links the script hooks, and Find or Get reach the result
 * later. The frame hook holds `this` and the network hook a raw service pointer, so the destructor
 * withdraws both before the members go.
 */
#include "engine/platform/Platform.h"

#include <cassert>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/Engine.h"
#include "engine/core/SimulationHooks.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/platform/DesktopCameras.h"
#include "engine/platform/DesktopGallerySaver.h"
#include "engine/platform/DesktopNetwork.h"
#include "engine/platform/DesktopPermissions.h"

namespace vel::platform {

Platform::Platform(Services services) : services_(std::move(services)) {
    assert(services_.app && services_.permissions && services_.gallery && services_.cameras && services_.network &&
           services_.bridge && "every platform service must be given");
    // Without an engine hook_ stays 0, which the destructor reads as nothing to remove.
    if (Engine::Exists()) {
        hook_ = Engine::Get().AddPhaseHook(FramePhase::Input, [this] {
            services_.cameras->RefreshFeeds(Engine::Get().clock().realtimeSinceStartup());
            storage_.Deliver();
        });
    }
}

Platform::~Platform() {
    if (hook_ && Engine::Exists()) Engine::Get().RemovePhaseHook(hook_);
    if (Engine::Exists())
        if (auto* hooks = Engine::Get().Service<SimulationHooks>()) hooks->setNetworkReachable = nullptr;
    // Feed textures belong to the drawing device, which may go right after us.
    if (services_.cameras) services_.cameras->ReleaseTextures();
}

Platform& Platform::Install(Engine& engine, Services services) {
    Platform& platform = engine.SetService(std::make_unique<Platform>(std::move(services)));
    // Connecting must follow SetService: a Platform being replaced clears setNetworkReachable in
    // its destructor, and would wipe a link made earlier.
    if (auto* hooks = engine.Service<SimulationHooks>()) platform.ConnectSimulationHooks(*hooks);
    return platform;
}

void Platform::ConnectSimulationHooks(SimulationHooks& hooks) {
    NetworkReachability* network = services_.network.get();
    hooks.setNetworkReachable = [network](bool on) { network->SetOverride(on); };
}

Platform::Services Platform::DesktopServices(const PlatformOptions& options) {
    Services s;
    s.app = std::make_unique<AppInfo>(options.dataDir, options.picturesDir);
    s.permissions = std::make_unique<DesktopPermissions>(options.permissions);
    // The saver keeps a reference to the permissions object. Moving Services around moves only the
    // pointers, so the reference stays good, and as `permissions` is declared before `gallery`,
    // the saver is destroyed first.
    s.gallery = std::make_unique<DesktopGallerySaver>(*s.permissions, s.app->picturesDir());
    s.cameras = std::make_unique<DesktopCameras>(options.cameras);
    s.network = std::make_unique<DesktopNetwork>();
    // Unset leaves Probe() in charge; false makes reachability() answer None, true LocalNetwork.
    s.network->SetOverride(options.network);
    s.bridge = std::make_unique<DesktopAndroidBridge>();
#ifdef __EMSCRIPTEN__
    // In the browser the page offers the picture (a download, or the share
    // sheet where the browser has one).
    s.share = ShareServiceForBrowser([](const std::string& path) {
        // Runs on the browser's main thread and waits for it, so the path's characters outlive the
        // call.
        MAIN_THREAD_EM_ASM(
            {
                if (Module.velumbraSharePicture) Module.velumbraSharePicture(UTF8ToString($0));
            },
            path.c_str());
        return ShareResult{true, AndroidShareService::kSharedText};
    });
    return s;
#endif
    switch (options.share) {
        case ShareMode::Desktop:
            // With launchOpener off only the opener is swapped; the path is still offered to SDL's
            // clipboard.
            s.share = options.launchOpener ? std::make_unique<DesktopShareService>()
                                           : std::make_unique<DesktopShareService>(DesktopShareService::LoggingOpener(),
                                                                                   &DesktopShareService::SdlClipboard);
            break;
        case ShareMode::Android:
            s.share = std::make_unique<AndroidShareService>();
            break;
    }
    return s;
}

Platform& Platform::InstallDesktop(Engine& engine, const PlatformOptions& options) {
    return Install(engine, DesktopServices(options));
}

#ifdef __EMSCRIPTEN__
// The page's copy of the data folder to IndexedDB: kept (after a refusal) or
// refused, with the browser's reason; `reading` for the read at the start (web/pre.js).
extern "C" EMSCRIPTEN_KEEPALIVE void velumbra_storage_report(int kept, int reading, const char* reason) {
    // A report that comes while no Platform is installed is dropped, and a null reason becomes
    // empty text.
    if (Platform* platform = Platform::Find())
        platform->storage().Report(kept != 0, reason ? reason : "", reading != 0);
}
#endif

Platform* Platform::Find() { return Engine::Exists() ? Engine::Get().Service<Platform>() : nullptr; }

Platform& Platform::Get() {
    Platform* p = Find();
    assert(p && "no Platform installed on the engine");
    return *p;
}

}  // namespace vel::platform
