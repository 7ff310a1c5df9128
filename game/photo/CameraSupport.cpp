/*
 * Makes the capture camera's target once two things have happened: the first frame has fixed the
 * size, and something has asked for drawing. Whichever comes second makes it, because MakeTarget
 * does nothing until sized_ is set and SetDrawing records an early request in drawingAsked_.
 */
#include "game/photo/CameraSupport.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "game/launch/GameManager.h"
#include "game/core/Logs.h"

vel::ColorFormat CameraSupport::ChooseColorFormat(const vel::RenderDevice& device) {
    for (vel::ColorFormat f : {vel::ColorFormat::BGRA32, vel::ColorFormat::RGBA4444, vel::ColorFormat::ASTC4x4})
        if (device.SupportsColorFormat(f)) return f;
    return vel::ColorFormat::RGBAFloat;
}

vel::DepthFormat CameraSupport::ChooseDepthFormat(const vel::RenderDevice& device) {
    if (device.SupportsDepthFormat(vel::DepthFormat::Depth32Stencil8)) return vel::DepthFormat::Depth32Stencil8;
    if (device.SupportsDepthFormat(vel::DepthFormat::Depth24Stencil8)) return vel::DepthFormat::Depth24Stencil8;
    return vel::DepthFormat::Depth16Stencil8;
}

void CameraSupport::OnFirstFrame() {
    vel::Engine& engine = vel::Engine::Get();
    width_ = engine.app().screenWidth, height_ = engine.app().screenHeight;
    if (GameManager::HasInstance()) {
        width_ = GameManager::Instance()->ScreenWidth();
        height_ = GameManager::Instance()->ScreenHeight();
    }
    // Returning here or below leaves sized_ false, so later SetDrawing calls make no target.
    if (!engine.Service<vel::RenderSystem>()) {
        Logs::LogWarning("CameraSupport - no drawing device: the stage is not captured");
        return;
    }
    if (width_ <= 0 || height_ <= 0) {
        Logs::LogError("CameraSupport - the screen size " + std::to_string(width_) + "x" + std::to_string(height_) +
                       " cannot hold a picture");
        return;
    }
    sized_ = true;
    if (!_camera) Logs::LogError("CameraSupport - no capture camera is set");
    if (drawingAsked_) {
        MakeTarget();
    } else {
        SetDrawing(false);
    }
}

void CameraSupport::MakeTarget() {
    // Keeps the one target across repeated SetDrawing(true) calls, and ignores a call made before
    // the size is known.
    if (_renderTexture || !sized_) return;
    vel::RenderSystem* render = vel::Engine::Get().Service<vel::RenderSystem>();
    if (!render) return;
    vel::RenderDevice& device = render->device();
    _renderTexture = device.CreateRenderTexture(width_, height_, ChooseColorFormat(device), ChooseDepthFormat(device));
    if (!_renderTexture) {
        Logs::LogError("CameraSupport - the render target could not be made");
        return;
    }
    _renderTexture->SetName("CaptureTarget");
    if (_camera) _camera->targetTexture = _renderTexture;
}

void CameraSupport::SetDrawing(bool on) {
    // Once set this stays set: SetDrawing(false) stops the camera but does not withdraw the
    // request, and the target is kept for the next show.
    drawingAsked_ = drawingAsked_ || on;
    if (on) MakeTarget();
    // The camera is switched even when no target exists yet, which is how a show before the first
    // frame leaves it on.
    if (vel::Camera* camera = _camera.Get(); camera && camera->enabled() != on) camera->SetEnabled(on);
}
