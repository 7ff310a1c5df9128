#pragma once
// Platform: the bundle of phone services the game reaches, attached to the
// Engine as one service.
//
//   Platform::InstallDesktop(engine, options);        // the app
//   TestPlatform fakes = InstallTestPlatform(engine); // tests (TestPlatform.h)
//   Platform& p = Platform::Get();
//   p.gallery().SaveImageToGallery(shot, "Velumbra", name, done);
//   if (p.network().reachability() == Reachability::None) ...
//
// Services: app() version and folders, permissions() run-time permissions
// and camera authorisation, gallery() pictures, cameras() device cameras,
// network() reachability, bridge() the Android Java bridge, share() the
// picture sharing (optional: null where the platform has none); storage()
// the outcome of the copy of the data folder that the browser build keeps in
// IndexedDB (StorageCopy.h; the page reports it through
// velumbra_storage_report).
// While installed it refreshes the playing camera feeds and delivers the
// storage reports at the start of every frame (the Input phase), before
// components run.

#include <memory>

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/platform/GallerySaver.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/PlatformOptions.h"
#include "engine/platform/RuntimePermissions.h"
#include "engine/platform/ShareService.h"
#include "engine/platform/StorageCopy.h"

namespace vel {
class Engine;
struct SimulationHooks;
}  // namespace vel

namespace vel::platform {

class Platform {
  public:
    struct Services {
        std::unique_ptr<AppInfo> app;
        std::unique_ptr<RuntimePermissions> permissions;
        std::unique_ptr<GallerySaver> gallery;  // made with `permissions`
        std::unique_ptr<DeviceCameras> cameras;
        std::unique_ptr<NetworkReachability> network;
        std::unique_ptr<AndroidBridge> bridge;
        std::unique_ptr<ShareService> share;  // may be left out: no sharing
    };

    // Every service but `share` must be given.
    explicit Platform(Services services);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Attaches to the engine (replacing an earlier one) and, when the engine
    // has SimulationHooks, connects them (see ConnectSimulationHooks).
    static Platform& Install(Engine& engine, Services services);
    // The desktop services, set up from the options.
    static Platform& InstallDesktop(Engine& engine, const PlatformOptions& options);
    static Services DesktopServices(const PlatformOptions& options);
    // The platform of the running engine; null when none is installed.
    static Platform* Find();
    // As Find, for code that cannot work without it (asserts).
    static Platform& Get();

    // Lets scripts switch what the platform simulates ("network on|off").
    void ConnectSimulationHooks(SimulationHooks& hooks);

    AppInfo& app() { return *services_.app; }
    RuntimePermissions& permissions() { return *services_.permissions; }
    GallerySaver& gallery() { return *services_.gallery; }
    DeviceCameras& cameras() { return *services_.cameras; }
    NetworkReachability& network() { return *services_.network; }
    AndroidBridge& bridge() { return *services_.bridge; }
    ShareService* share() { return services_.share.get(); }
    StorageCopy& storage() { return storage_; }

  private:
    Services services_;
    StorageCopy storage_;
    int hook_ = 0;
};

}  // namespace vel::platform
