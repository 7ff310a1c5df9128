#pragma once
// TestPlatform: installs scriptable doubles of every platform service and
// hands them back, so a test sets answers and reads what was asked.
//
//   vel::Engine engine;
//   auto fakes = vel::platform::InstallTestPlatform(engine);
//   fakes.permissions.Set(kCamera, PermissionStatus::Denied);
//   fakes.cameras.list = {{"Back", false}};
//   fakes.network.current = Reachability::None;
//   fakes.gallery.failSaves = true;
//
// The app info uses `dataDir` and `picturesDir` (default: "/tmp/velumbra-test/...").

#include <filesystem>

#include "engine/platform/Platform.h"
#include "engine/platform/TestAndroidBridge.h"
#include "engine/platform/TestCameras.h"
#include "engine/platform/TestGallerySaver.h"
#include "engine/platform/TestNetwork.h"
#include "engine/platform/TestPermissions.h"
#include "engine/platform/TestShareService.h"

namespace vel::platform {

struct TestPlatform {
    Platform& platform;
    TestPermissions& permissions;
    TestGallerySaver& gallery;
    TestCameras& cameras;
    TestNetwork& network;
    TestAndroidBridge& bridge;
    TestShareService& share;
};

TestPlatform InstallTestPlatform(Engine& engine, std::filesystem::path dataDir = "/tmp/velumbra-test/data",
                                 std::filesystem::path picturesDir = "/tmp/velumbra-test/pictures");

}  // namespace vel::platform
