/*
 * Opens camera feeds by name and keeps weak references to them, so the callers alone decide how
 * long a feed lives. The per-frame refresh and the texture release lock each reference first and
 * pass over feeds already gone.
 */
#include "engine/platform/DeviceCameras.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace vel::platform {

DeviceCameras::~DeviceCameras() { ReleaseTextures(); }

std::shared_ptr<CameraFeed> DeviceCameras::OpenFeed(std::string_view deviceName) {
    for (const CameraDevice& d : devices()) {
        if (d.name != deviceName) continue;
        auto feed = MakeFeed(d);
        if (!feed) {
            Log::Warning("DeviceCameras: camera " + d.name + " could not be opened");
            return nullptr;
        }
        // Pruned here too, so the list does not grow with dead entries when feeds are opened
        // between refreshes.
        std::erase_if(feeds_, [](const std::weak_ptr<CameraFeed>& w) { return w.expired(); });
        feeds_.push_back(feed);
        return feed;
    }
    Log::Warning("DeviceCameras: no camera named \"" + std::string(deviceName) + "\"");
    return nullptr;
}

void DeviceCameras::RefreshFeeds(double nowSeconds) {
    std::erase_if(feeds_, [](const std::weak_ptr<CameraFeed>& w) { return w.expired(); });
    // Iterates over a copy, so a feed opened during a Refresh cannot invalidate the loop.
    const auto snapshot = feeds_;
    for (const auto& weak : snapshot)
        if (auto feed = weak.lock()) feed->Refresh(nowSeconds);
}

void DeviceCameras::ReleaseTextures() {
    for (const auto& weak : feeds_)
        if (auto feed = weak.lock()) feed->ReleaseTexture();
}

size_t DeviceCameras::liveFeeds() const {
    return static_cast<size_t>(
        std::count_if(feeds_.begin(), feeds_.end(), [](const std::weak_ptr<CameraFeed>& w) { return !w.expired(); }));
}

}  // namespace vel::platform
