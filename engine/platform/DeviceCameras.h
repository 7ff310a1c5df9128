#pragma once
// DeviceCameras: the device's cameras and their feeds.
//
// - devices(): the cameras there are (name, front-facing), in device order;
//   asked afresh on every call, as a phone may gain or lose one.
// - OpenFeed(name): a new feed of that camera, stopped; null (logged) for a
//   name that is not a device. Several feeds of one camera may exist; each
//   plays on its own.
// - RefreshFeeds(now): takes the next frame of every playing feed that is
//   still owned by someone. The Platform calls it at the start of each frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/CameraFeed.h"

namespace vel::platform {

struct CameraDevice {
    std::string name;
    bool isFrontFacing = false;
};

class DeviceCameras {
  public:
    virtual ~DeviceCameras();

    virtual std::vector<CameraDevice> devices() const = 0;
    std::shared_ptr<CameraFeed> OpenFeed(std::string_view deviceName);
    void RefreshFeeds(double nowSeconds);
    // Drops the device textures of every live feed.
    void ReleaseTextures();
    // Feeds made and still owned.
    size_t liveFeeds() const;

  protected:
    // A feed of a known device; null when it cannot be opened.
    virtual std::shared_ptr<CameraFeed> MakeFeed(const CameraDevice& device) = 0;

  private:
    std::vector<std::weak_ptr<CameraFeed>> feeds_;
};

}  // namespace vel::platform
