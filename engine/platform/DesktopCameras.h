#pragma once
// DesktopCameras: the cameras chosen with --cameras (front and back by
// default), each giving a SyntheticCameraFeed of 640 × 480.

#include <vector>

#include "engine/platform/DeviceCameras.h"
#include "engine/platform/PlatformOptions.h"

namespace vel::platform {

class DesktopCameras : public DeviceCameras {
  public:
    explicit DesktopCameras(std::vector<SimulatedCamera> cameras) : cameras_(std::move(cameras)) {}
    std::vector<CameraDevice> devices() const override;

  protected:
    std::shared_ptr<CameraFeed> MakeFeed(const CameraDevice& device) override;

  private:
    std::vector<SimulatedCamera> cameras_;
};

}  // namespace vel::platform
