#pragma once
// SyntheticCameraFeed: the desktop's stand-in for a device camera — an
// animated picture, so camera mode can be seen and tested without hardware.
//
// The back camera looks out on a sky with a drifting sun over hills and
// swaying grass; the front camera looks at a person in a warm room who bobs
// gently. Both show a blinking recording dot and a slow light sweep, so two
// frames taken at different times always differ. The picture depends only on
// the seconds since Play(), so runs on the fixed clock are reproducible.
//
// Frames come as a phone's sensor gives them: landscape (640 x 480), the
// portrait scene turned a quarter. The back camera's picture shows upright
// turned by -90 degrees; the front camera's mirrored top to bottom, then
// turned by +90 degrees (uprightTurn / uprightMirror).

#include "engine/platform/CameraFeed.h"

namespace vel::platform {

class SyntheticCameraFeed : public CameraFeed {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    SyntheticCameraFeed(std::string deviceName, bool frontFacing, int width = kWidth, int height = kHeight);

    float uprightTurn() const override { return front_ ? 90.f : -90.f; }
    bool uprightMirror() const override { return front_; }

  protected:
    bool Capture(Image& frame, double seconds) override;

  private:
    void PaintBackdrop();
    void PaintScene(double seconds);
    void TurnIntoFrame(Image& frame) const;
    bool front_;
    Image backdrop_;  // the still part of the upright scene, painted once
    Image scene_;     // the upright scene of the current frame
};

}  // namespace vel::platform
