#pragma once
// CameraFeed: the live picture of one device camera.
//
// - Play() starts the camera and takes its first frame at once (image and
//   texture exist when Play returns); Stop() stops it; isPlaying() says which.
// - While playing, a new frame is taken once per engine frame (before the
//   frame's components run), kept as an RGBA `image()` and uploaded to
//   `texture()` on the device of the engine's RenderSystem service when there is one,
//   so a RawImage can show it. Without a device only the image is kept.
// - width()/height(): the frame size in pixels (known before the first frame).
// - The texture object stays the same while the size does: widgets keep it.
// - frameCount(): frames taken since the feed was made; a stopped feed keeps
//   its last frame.
// Feeds are made by DeviceCameras::OpenFeed and shared with it; the owner
// (the game) keeps the shared_ptr, the cameras service refreshes it.

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace vel::platform {

class CameraFeed {
  public:
    virtual ~CameraFeed() = default;
    CameraFeed(const CameraFeed&) = delete;
    CameraFeed& operator=(const CameraFeed&) = delete;

    const std::string& deviceName() const { return deviceName_; }
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The last frame (RGBA, rows top to bottom); empty before the first frame.
    const Image& image() const { return image_; }
    // The last frame on the drawing device; null before the first frame or without a device.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    long long frameCount() const { return frameCount_; }
    // How a picture of the feed is shown upright on a portrait screen, for
    // sensors mounted a quarter turn off: mirrored top to bottom first when
    // uprightMirror(), then turned by uprightTurn() degrees counter-clockwise.
    virtual float uprightTurn() const { return 0; }
    virtual bool uprightMirror() const { return false; }

    // Takes the next frame when playing (called by DeviceCameras every frame).
    void Refresh(double nowSeconds);
    // Lets go of the device texture (the drawing device is going away).
    void ReleaseTexture() { texture_.reset(); }

  protected:
    CameraFeed(std::string deviceName, int width, int height)
        : deviceName_(std::move(deviceName)), width_(width), height_(height) {}
    // Fills `frame` (already width × height RGBA) with the picture at
    // `seconds` since Play(). False: no new frame this time.
    virtual bool Capture(Image& frame, double seconds) = 0;

  private:
    void Upload();

    std::string deviceName_;
    int width_;
    int height_;
    bool playing_ = false;
    bool startPending_ = false;
    double startedAt_ = 0;
    Image image_;
    std::shared_ptr<Texture> texture_;
    long long frameCount_ = 0;
};

}  // namespace vel::platform
