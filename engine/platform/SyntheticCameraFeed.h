#pragma once
// SyntheticCameraFeed: the desktop's stand-in for a device camera — an
// animated picture, so camera mode can be seen and tested without hardware.
//
// The back camera looks out on a sky with a drifting sun over hills and
// swaying grass; the front camera looks at a person in a warm room who bobs
// gently. Both show a blinking recording dot and a slow light sweep, so two
// frames taken at different times always differ. The picture depends only on
// the seconds since Play(), so runs on the fixed clock are reproducible.

#include "engine/platform/CameraFeed.h"

namespace vel::platform {

class SyntheticCameraFeed : public CameraFeed {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    SyntheticCameraFeed(std::string deviceName, bool frontFacing, int width = kWidth, int height = kHeight);

protected:
    bool Capture(Image& frame, double seconds) override;

private:
    void PaintBackdrop();
    bool front_;
    Image backdrop_;  // the still part of the picture, painted once
};

}  // namespace vel::platform
