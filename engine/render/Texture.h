#pragma once
// Texture: pixels on the drawing device. Created by a RenderDevice and owned
// through shared_ptr by whoever uses it (sprites, raw images, the resource
// cache); it must not outlive its device, which the engine guarantees by
// clearing the resource cache before the device goes.
//
// RenderTexture: a texture a camera can draw into, and that can be read back.
//
// Formats name the channel order in memory (RGBA32 = bytes R, G, B, A).
// Which of them a device can draw into is asked with
// RenderDevice::SupportsColorFormat / SupportsDepthFormat.

#include <string>

namespace vel {

enum class ColorFormat {
    RGBA32,     // 8 bits a channel, R G B A
    RGB24,      // 8 bits a channel, no alpha
    ARGB32,     // 8 bits a channel, A R G B
    BGRA32,     // 8 bits a channel, B G R A (B8G8R8A8 unsigned normalised)
    RGB565,     // 16 bits packed
    RGBA4444,   // 16 bits packed (R4G4B4A4 unsigned normalised)
    ASTC4x4,    // RGBA ASTC 4x4 blocks, unsigned normalised
    RGBAHalf,   // 16-bit float a channel
    RGBAFloat,  // 32-bit float a channel (R32G32B32A32)
    R8,         // one 8-bit channel
};
enum class DepthFormat { None, Depth16, Depth24, Depth32, Depth16Stencil8, Depth24Stencil8, Depth32Stencil8 };

// Readable names for logs ("BGRA32", "Depth24Stencil8").
constexpr const char* ToString(ColorFormat f) {
    switch (f) {
        case ColorFormat::RGBA32:
            return "RGBA32";
        case ColorFormat::RGB24:
            return "RGB24";
        case ColorFormat::ARGB32:
            return "ARGB32";
        case ColorFormat::BGRA32:
            return "BGRA32";
        case ColorFormat::RGB565:
            return "RGB565";
        case ColorFormat::RGBA4444:
            return "RGBA4444";
        case ColorFormat::ASTC4x4:
            return "ASTC4x4";
        case ColorFormat::RGBAHalf:
            return "RGBAHalf";
        case ColorFormat::RGBAFloat:
            return "RGBAFloat";
        case ColorFormat::R8:
            return "R8";
    }
    return "?";
}
constexpr const char* ToString(DepthFormat f) {
    switch (f) {
        case DepthFormat::None:
            return "None";
        case DepthFormat::Depth16:
            return "Depth16";
        case DepthFormat::Depth24:
            return "Depth24";
        case DepthFormat::Depth32:
            return "Depth32";
        case DepthFormat::Depth16Stencil8:
            return "Depth16Stencil8";
        case DepthFormat::Depth24Stencil8:
            return "Depth24Stencil8";
        case DepthFormat::Depth32Stencil8:
            return "Depth32Stencil8";
    }
    return "?";
}

class Texture {
  public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

  private:
    std::string name_;
};

class RenderTexture : public Texture {
  public:
    // The formats the device really gave it (may differ from the ones asked
    // for when the device lacks them; creation logs that).
    virtual ColorFormat colorFormat() const = 0;
    virtual DepthFormat depthFormat() const = 0;
};

}  // namespace vel
