#pragma once
// TestCameras: a scriptable camera list for tests.
//
// - `list`: the devices reported (none at first); change it at any time.
// - Feeds are small (feedWidth × feedHeight) and paint every pixel with the
//   feed's frame number (red = frames taken, wrapping at 256), so a test can
//   tell one frame from the next.
// - `failOpen`: OpenFeed gives null for every device.
// - `opened`: the names of the feeds made, in order.

#include <string>
#include <vector>

#include "engine/platform/DeviceCameras.h"

namespace vel::platform {

class TestCameras : public DeviceCameras {
  public:
    std::vector<CameraDevice> list;
    int feedWidth = 16;
    int feedHeight = 12;
    bool failOpen = false;
    std::vector<std::string> opened;

    std::vector<CameraDevice> devices() const override { return list; }

  protected:
    std::shared_ptr<CameraFeed> MakeFeed(const CameraDevice& device) override;
};

}  // namespace vel::platform
