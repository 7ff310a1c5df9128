#pragma once
// RenderDevice: the drawing backend seen by the runtime (SDL's renderer on
// desktop, through engine/backend/). Everything above it draws textured
// triangles into a target: the virtual screen or a render texture.
//
// Coordinates given to the device are target pixels with the origin at the
// top-left (the device's own convention); the render system converts from
// world and screen coordinates (origin bottom-left) before calling it.
//
// A device may draw on demand: it records a frame's commands and rasterises
// them only when pixels are asked for (ReadPixels) or shown (Present). The
// pixels read are then exactly those of the last frame drawn. BeginFrame
// tells it that a new frame starts (the previous frame's unread commands can
// be dropped).

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace vel {

// A read-back as the target holds it: 4 bytes a pixel in `order`, or RGB24
// already. ToRgb() makes the RGB24 picture (no alpha) off the main thread,
// so the frame that reads back pays no conversion.
struct CapturedPicture {
    enum class Order { Rgb, Bgra, Rgba };
    Image pixels;
    Order order = Order::Rgb;

    bool empty() const { return pixels.empty(); }
    Image ToRgb() &&;
};

struct Vertex {
    Vec2 position;  // target pixels, origin top-left
    Color color;    // multiplied with the texture
    Vec2 uv;        // 0..1, origin top-left of the texture
};

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;  // origin top-left
};

enum class BlendMode { Alpha, Premultiplied, Additive, None };

class RenderDevice {
  public:
    virtual ~RenderDevice() = default;

    // Size of the virtual screen (the game's resolution, not the window's).
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // Name of the rasteriser in use ("opengl", "software", ...), for logs and reports.
    virtual std::string rendererName() const { return "unknown"; }
    // Largest texture side the device accepts.
    virtual int maxTextureSize() const { return 16384; }

    // A new frame's drawing starts (called by the render system before the first camera).
    virtual void BeginFrame() {}

    // RGBA image to texture; null (logged) when the device refuses it.
    virtual std::shared_ptr<Texture> CreateTexture(const Image& rgba, const std::string& name) = 0;
    // Replaces the pixels of a texture made by CreateTexture (same size).
    virtual void UpdateTexture(Texture& texture, const Image& rgba) = 0;
    // The same when only rows [first, first + rows) of `rgba` changed (the
    // whole picture is given; a device may send just those rows).
    virtual void UpdateTextureRows(Texture& texture, const Image& rgba, int /*first*/, int /*rows*/) {
        UpdateTexture(texture, rgba);
    }
    virtual std::shared_ptr<RenderTexture> CreateRenderTexture(int width, int height, ColorFormat color,
                                                               DepthFormat depth) = 0;
    virtual bool SupportsColorFormat(ColorFormat format) const = 0;
    virtual bool SupportsDepthFormat(DepthFormat format) const = 0;

    // Starts drawing into a target (null: the virtual screen), optionally clearing it.
    virtual void BeginTarget(RenderTexture* target, std::optional<Color> clear) = 0;
    virtual void SetClip(std::optional<RectI> clip) = 0;
    // Triangles (indices into vertices, three per triangle); texture null = plain colour.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               BlendMode blend = BlendMode::Alpha) = 0;
    // Geometry calls this frame will take: consecutive triangles of one
    // texture, blend mode and clip are one batch. 0 when the device does not count.
    virtual int batchesThisFrame() const { return 0; }
    // The target's pixels as RGB24 (no alpha), rows top to bottom.
    virtual Image ReadPixels(RenderTexture* target) = 0;
    // The same pixels in the target's own layout, converted later by the
    // caller (CapturedPicture::ToRgb); this default reads RGB24.
    virtual CapturedPicture ReadPixelsForEncoding(RenderTexture* target) { return {ReadPixels(target)}; }
    // Shows the virtual screen (a window scales it in with letterboxing).
    virtual void Present() = 0;
};

}  // namespace vel
