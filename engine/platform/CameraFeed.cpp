/*
 * Drives a camera feed from start to texture. Play arms the clock and calls Refresh, which asks
 * the subclass for a picture through Capture and passes it to Upload. Later frames come from
 * further Refresh calls with the same kind of time value.
 */
#include "engine/platform/CameraFeed.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace vel::platform {

void CameraFeed::Play() {
    // A second Play while running must not restart the feed's clock.
    if (playing_) return;
    playing_ = true;
    startPending_ = true;
    // The first frame is there at once, so a widget given the texture right
    // after Play shows the camera (the texture then updates in place).
    Refresh(Engine::Exists() ? Engine::Get().clock().realtimeSinceStartup() : 0.0);
}

void CameraFeed::Stop() { playing_ = false; }

void CameraFeed::Refresh(double nowSeconds) {
    if (!playing_) return;
    // The first Refresh after Play sets time zero: started at 12.0, a Refresh at 12.5 captures at
    // 0.5 seconds.
    if (startPending_) {
        startedAt_ = nowSeconds;
        startPending_ = false;
    }
    if (image_.width != width_ || image_.height != height_ || image_.channels != 4)
        image_ = Image::Blank(width_, height_, 4);
    // Without a new frame the count and the texture stay as they were.
    if (!Capture(image_, nowSeconds - startedAt_)) return;
    ++frameCount_;
    Upload();
}

void CameraFeed::Upload() {
    if (!Engine::Exists()) return;
    RenderSystem* system = Engine::Get().Service<RenderSystem>();
    if (!system) return;
    RenderDevice* device = &system->device();
    if (texture_ && texture_->width() == image_.width && texture_->height() == image_.height) {
        device->UpdateTexture(*texture_, image_);
        return;
    }
    texture_ = device->CreateTexture(image_, "CameraFeed:" + deviceName_);
    if (!texture_) Log::Warning("CameraFeed: the drawing device refused the texture of " + deviceName_);
}

}  // namespace vel::platform
