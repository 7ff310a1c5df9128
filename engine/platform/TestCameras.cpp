/*
 * Hands out small feeds whose frames carry a running number, and notes each attempt to open one.
 */
#include "engine/platform/TestCameras.h"

#include <algorithm>

namespace vel::platform {
namespace {

class CountingFeed : public CameraFeed {
  public:
    CountingFeed(std::string name, int w, int h) : CameraFeed(std::move(name), w, h) {}

  protected:
    bool Capture(Image& frame, double) override {
        // Counted up before use, so the first frame is painted 1 and the 256th wraps to 0.
        const auto value = static_cast<uint8_t>(++taken_ & 0xff);
        for (size_t i = 0; i < frame.pixels.size(); i += 4) {
            frame.pixels[i] = value;
            frame.pixels[i + 1] = frame.pixels[i + 2] = 0;
            frame.pixels[i + 3] = 255;
        }
        return true;
    }

  private:
    int taken_ = 0;
};

}  // namespace

std::shared_ptr<CameraFeed> TestCameras::MakeFeed(const CameraDevice& device) {
    // Noted before the failure check, so a refused opening is listed too.
    opened.push_back(device.name);
    if (failOpen) return nullptr;
    // A size of zero or less becomes one pixel.
    return std::make_shared<CountingFeed>(device.name, std::max(1, feedWidth), std::max(1, feedHeight));
}

}  // namespace vel::platform
