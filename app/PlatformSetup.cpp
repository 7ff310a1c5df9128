#include "app/PlatformSetup.h"

#include <algorithm>

#include "engine/automation/CommandLine.h"
#include "engine/core/Engine.h"

#ifdef VELUMBRA_HAS_VEL_PLATFORM
#include "engine/platform/Platform.h"
#include "engine/sdk/SimulatedSdks.h"
#endif

void InstallPlatformServices([[maybe_unused]] vel::Engine& engine, [[maybe_unused]] const vel::AppOptions& options) {
#ifdef VELUMBRA_HAS_VEL_PLATFORM
    vel::platform::PlatformOptions platform;
    platform.dataDir = options.dataDir;
    platform.picturesDir = options.picturesDir;
    platform.permissions =
        options.permissionsGranted ? vel::platform::PermissionMode::Grant : vel::platform::PermissionMode::Deny;
    platform.cameras.clear();
    for (const auto& name : options.cameras) {
        if (name == "front") platform.cameras.push_back({"Front Camera", true});
        if (name == "back") platform.cameras.push_back({"Back Camera", false});
    }
    platform.network = options.network;
    // A headless run (tests, scripts) never launches the desktop's opener.
    platform.launchOpener = !options.headless;
    platform.share = options.shareAsAndroid ? vel::platform::ShareMode::Android : vel::platform::ShareMode::Desktop;
    vel::platform::Platform::InstallDesktop(engine, platform);

    vel::sdk::SdkOptions sdk;
    switch (options.ads) {
        case vel::AdsMode::Fill:
            sdk.adsOutcome = vel::sdk::AdOutcome::Fill;
            break;
        case vel::AdsMode::NoFill:
            sdk.adsOutcome = vel::sdk::AdOutcome::NoFill;
            break;
        case vel::AdsMode::Fail:
            sdk.adsOutcome = vel::sdk::AdOutcome::Fail;
            break;
    }
    // The ads scale with the screen as the game's canvases do (the smaller of
    // the width and height ratios to the 1080x1920 reference at 420 dpi): a
    // smaller virtual screen is a lower-density phone, not a 274 dp one that
    // no MREC (300 dp) could fit, and a tablet's banner keeps its size next
    // to the buttons instead of growing with the width alone.
    if (options.width > 0) {
        float scale = static_cast<float>(options.width) / 1080.0f;
        if (options.height > 0) scale = std::min(scale, static_cast<float>(options.height) / 1920.0f);
        sdk.screenDpi = 420.0f * scale;
        engine.app().screenDpi = sdk.screenDpi;
    }
    sdk.remoteConfigFile = options.remoteConfig;
    sdk.dataDir = engine.config().dataDir;
    if (options.headless) sdk.fullScreenAutoClose = vel::sdk::SdkOptions::kHeadlessAutoClose;
    // No network: the fetch fails and so does every ad request (with the networks' network error).
    sdk.remoteConfigUnavailable = options.network.has_value() && !*options.network;
    if (sdk.remoteConfigUnavailable) sdk.adsOutcome = vel::sdk::AdOutcome::Fail;
    vel::sdk::SimulatedSdks::Install(engine, sdk);
#endif
}
