/*
 * Presents the configured camera list as devices and makes a synthetic feed for whichever one is
 * opened. The base class looks the name up in devices() and hands the match to MakeFeed.
 */
#include "engine/platform/DesktopCameras.h"

#include "engine/platform/SyntheticCameraFeed.h"

namespace vel::platform {

std::vector<CameraDevice> DesktopCameras::devices() const {
    std::vector<CameraDevice> out;
    for (const auto& c : cameras_) out.push_back({c.name, c.isFrontFacing});
    return out;
}

std::shared_ptr<CameraFeed> DesktopCameras::MakeFeed(const CameraDevice& device) {
    return std::make_shared<SyntheticCameraFeed>(device.name, device.isFrontFacing);
}

}  // namespace vel::platform
