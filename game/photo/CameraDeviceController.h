#pragma once
// CameraDeviceController: plays a device camera into a picture widget on a
// canvas behind the game stage, and hands that canvas between the editing
// camera and the result screen's camera. A scene Singleton.
//
// - StartCamera(front): the feed canvas goes to `cameraGame`; the cameras are
//   listed afresh (`devices`), a new feed is opened for each (the last of
//   each facing is kept); then the wanted one plays into `rawImage`, turned
//   and sized by SetupFixCamera. None at all: "No camera detected"; the
//   wanted one missing: "frontCamera is null" / "backCamera is null"; both
//   leave the widget hidden.
// - CameraSwap(): stops the feed in use and plays the other one (missing:
//   hidden widget and the same log line).
// - SetupFixCamera(): the widget turned +90° and mirrored (scale 1, -1) for
//   the front camera, turned -90° for the back one, and sized (s·w, s·h)
//   with s = max(H / w, W / h) for a w × h feed in the W × H cover area
//   `rectTrans`, so the turned feed covers the area, cropping the excess.
// - StopCamera(): stops both feeds, hides the widget.
// - SetCameraWin(): the feed canvas and the bouquet's gameplay canvas are
//   drawn by `cameraWin` (the result screen's capture); SetCameraGame()
//   gives the feed canvas back to `cameraGame`.
// Feeds live until the controller goes; it stops them then.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/platform/CameraFeed.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/render/Camera.h"
#include "game/core/Singleton.h"

namespace vel::ui {
class Canvas;
class RectTransform;
class RawImage;
}  // namespace vel::ui

class CameraDeviceController : public Singleton<CameraDeviceController> {
  public:
    vel::Ref<vel::Camera> cameraGame;
    vel::Ref<vel::Camera> cameraWin;
    vel::Ref<vel::ui::Canvas> canvas;
    vel::Ref<vel::ui::RectTransform> rectTrans;
    vel::Ref<vel::ui::RawImage> rawImage;
    std::shared_ptr<vel::platform::CameraFeed> frontCamera;
    std::shared_ptr<vel::platform::CameraFeed> backCamera;
    std::vector<vel::platform::CameraDevice> devices;
    bool IsFontFacing = true;

    void StartCamera(bool isFontFacing);
    void CameraSwap();
    void SetupFixCamera();
    void StopCamera();
    void SetCameraGame();
    void SetCameraWin();
    vel::ui::RawImage* RawImage() const;

    // The feed in use (front or back by IsFontFacing), or null.
    const std::shared_ptr<vel::platform::CameraFeed>& CurrentFeed() const {
        return IsFontFacing ? frontCamera : backCamera;
    }
    // The widget size that makes a w × h feed, turned a quarter, cover W × H.
    static vel::Vec2 GetSizeByTextture(int feedWidth, int feedHeight, vel::Vec2 area);

    void OnDestroy() override;

  private:
    void ShowFeed(bool show);
    void Play(const std::shared_ptr<vel::platform::CameraFeed>& feed);
};
