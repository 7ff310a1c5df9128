#pragma once
// CameraSupport: gives the stage's capture camera an off-screen render target
// of the screen size, made the first time something shows or reads it (the
// result screen: SetDrawing(true)), so an editing session that never reaches
// it holds no second screen-sized picture; the result screen shows the
// target and saving reads it back.
//
// Set-up (first frame): width and height are the screen size GameManager
// recorded at start (the engine's screen size when there is no GameManager);
// a later change of size or orientation is not followed. The colour format is
// the first the device can draw into of BGRA32, RGBA4444, ASTC4x4, else
// RGBAFloat; the depth format Depth32Stencil8 if supported, else
// Depth24Stencil8 if supported, else Depth16Stencil8 as it is. One target per
// component, released with it. Without a drawing device there is no target
// (logged).

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace vel {
class RenderDevice;
}

class CameraSupport : public vel::Component {
  public:
    vel::Ref<vel::Camera> _camera;                       // the capture camera
    std::shared_ptr<vel::RenderTexture> _renderTexture;  // made on the first SetDrawing(true) after the first frame

    vel::Camera* Camera() const { return _camera.Get(); }
    // The capture camera draws the whole stage a second time into its
    // target: it only draws while something shows or reads that picture
    // (the result screen). Off from the first frame. Turning it on makes the
    // target when there is none yet.
    void SetDrawing(bool on);
    const std::shared_ptr<vel::RenderTexture>& RenderTextTure() const { return _renderTexture; }

    // The format choices above, asked of a device.
    static vel::ColorFormat ChooseColorFormat(const vel::RenderDevice& device);
    static vel::DepthFormat ChooseDepthFormat(const vel::RenderDevice& device);

    void OnFirstFrame() override;

  private:
    void MakeTarget();
    bool drawingAsked_ = false;  // a show before the first frame keeps the camera on
    bool sized_ = false;         // the first frame found a device and a usable size
    int width_ = 0, height_ = 0;
};
