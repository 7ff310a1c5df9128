/*
 * Supplies the phone services and simulated SDKs for a soak run, keeping handles through which
 * their answers can be switched while the game runs. InstallSoakPlatform hands ownership of the
 * services to the platform and returns plain pointers to the switchable ones, so those must not
 * outlive their owners. Permission questions are answered at once or queued; queued ones move only
 * when Tick is called.
 */
#include "soak/SoakPlatform.h"

#include "engine/automation/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/platform/DesktopGallerySaver.h"
#include "engine/platform/DesktopNetwork.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SyntheticCameraFeed.h"
#include "engine/sdk/SimulatedSdks.h"

namespace soak {

using namespace vel::platform;

PermissionStatus SwitchablePermissions::Check(std::string_view permission) const {
    // A recorded answer wins over the current mode. Without one, Grant reports Granted before
    // anything was asked, while Deny and Late report ShouldAsk.
    if (auto it = answered_.find(permission); it != answered_.end()) return it->second;
    return answer_ == Answer::Grant ? PermissionStatus::Granted : PermissionStatus::ShouldAsk;
}

std::shared_ptr<const PermissionRequest> SwitchablePermissions::Request(std::string_view permission) {
    auto request = std::make_shared<PermissionRequest>();
    request->permission = std::string(permission);
    // Only an earlier grant short-circuits; a permission recorded as Denied is asked again under
    // the current mode.
    if (auto it = answered_.find(permission); it != answered_.end() && it->second == PermissionStatus::Granted) {
        request->answered = request->granted = true;
        return request;
    }
    switch (answer_) {
        case Answer::Grant:
        case Answer::Deny:
            request->answered = true;
            request->granted = answer_ == Answer::Grant;
            answered_[request->permission] = request->granted ? PermissionStatus::Granted : PermissionStatus::Denied;
            break;
        case Answer::Late:
            // The queue shares the request object with the caller, who sees the answer appear in
            // it when Tick fills it in.
            late_.push_back({request, lateFrames_, lateGrants_});
            break;
    }
    return request;
}

void SwitchablePermissions::SetAnswer(Answer answer, bool lateGrants, int lateFrames) {
    answer_ = answer;
    lateGrants_ = lateGrants;
    lateFrames_ = lateFrames;
    // Only recorded answers are dropped; questions already queued keep the delay and verdict they
    // were queued with.
    if (answer != Answer::Late) answered_.clear();
}

void SwitchablePermissions::Tick() {
    for (auto it = late_.begin(); it != late_.end();) {
        // A delay of 30 is answered on the 30th Tick; 0 or 1 on the next one, never inside Request
        // itself.
        if (--it->framesLeft > 0) {
            ++it;
            continue;
        }
        it->request->answered = true;
        it->request->granted = it->grant;
        answered_[it->request->permission] = it->grant ? PermissionStatus::Granted : PermissionStatus::Denied;
        it = late_.erase(it);
    }
}

std::vector<CameraDevice> SwitchableCameras::devices() const {
    std::vector<CameraDevice> out;
    for (const auto& c : cameras_) out.push_back({c.name, c.isFrontFacing});
    return out;
}

std::shared_ptr<CameraFeed> SwitchableCameras::MakeFeed(const CameraDevice& device) {
    return std::make_shared<SyntheticCameraFeed>(device.name, device.isFrontFacing);
}

SoakServices InstallSoakPlatform(vel::Engine& engine, const vel::AppOptions& options, ServiceDelays delays) {
    SoakServices out;
    Platform::Services s;
    s.app = std::make_unique<AppInfo>(options.dataDir, options.picturesDir);
    auto permissions = std::make_unique<SwitchablePermissions>();
    if (!options.permissionsGranted) permissions->SetAnswer(SwitchablePermissions::Answer::Deny, false, 0);
    out.permissions = permissions.get();
    // Needs s.app for the folder and must come before the move below, which leaves the local
    // permissions pointer null.
    s.gallery = std::make_unique<DesktopGallerySaver>(*permissions, s.app->picturesDir());
    s.permissions = std::move(permissions);
    auto cameras = std::make_unique<SwitchableCameras>(
        std::vector<SimulatedCamera>{{"Front Camera", true}, {"Back Camera", false}});
    out.cameras = cameras.get();
    s.cameras = std::move(cameras);
    s.network = std::make_unique<DesktopNetwork>();
    s.network->SetOverride(options.network.value_or(true));
    out.network = s.network.get();
    s.bridge = std::make_unique<DesktopAndroidBridge>();
    Platform::Install(engine, std::move(s));

    vel::sdk::SdkOptions sdk;
    sdk.adsOutcome = vel::sdk::AdOutcome::Fill;
    sdk.remoteConfigFile = options.remoteConfig;
    sdk.dataDir = engine.config().dataDir;
    sdk.fullScreenAutoClose = vel::sdk::SdkOptions::kHeadlessAutoClose;
    // Zero counts as a chosen delay; only a negative value keeps the SDK's default.
    if (delays.adLoad >= 0) sdk.adLoadLatency = delays.adLoad;
    if (delays.fetch >= 0) sdk.fetchLatency = delays.fetch;
    out.sdks = &vel::sdk::SimulatedSdks::Install(engine, sdk);
    return out;
}

}  // namespace soak
