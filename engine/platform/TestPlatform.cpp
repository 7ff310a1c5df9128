/*
 * Builds the services, hands their ownership to the platform and returns plain references for the
 * test to script.
 */
#include "engine/platform/TestPlatform.h"

#include "engine/core/Engine.h"

namespace vel::platform {

TestPlatform InstallTestPlatform(Engine& engine, std::filesystem::path dataDir, std::filesystem::path picturesDir) {
    Platform::Services s;
    s.app = std::make_unique<AppInfo>(std::move(dataDir), std::move(picturesDir));
    auto permissions = std::make_unique<TestPermissions>();
    // Built on the same permissions object that goes into the services, so that one has to exist
    // first.
    auto gallery = std::make_unique<TestGallerySaver>(*permissions);
    auto cameras = std::make_unique<TestCameras>();
    auto network = std::make_unique<TestNetwork>();
    auto bridge = std::make_unique<TestAndroidBridge>();
    auto share = std::make_unique<TestShareService>();
    // Taken before the moves: a moved-from unique_ptr is null, but the object stays at its
    // address, so these references remain valid as long as the installed service lives.
    TestPermissions& p = *permissions;
    TestGallerySaver& g = *gallery;
    TestCameras& c = *cameras;
    TestNetwork& n = *network;
    TestAndroidBridge& b = *bridge;
    TestShareService& sh = *share;
    s.permissions = std::move(permissions);
    s.gallery = std::move(gallery);
    s.cameras = std::move(cameras);
    s.network = std::move(network);
    s.bridge = std::move(bridge);
    s.share = std::move(share);
    Platform& platform = Platform::Install(engine, std::move(s));
    return {platform, p, g, c, n, b, sh};
}

}  // namespace vel::platform
