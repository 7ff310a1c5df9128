#pragma once
// Texture: pixels on the drawing device. Created by a RenderDevice and owned
// through shared_ptr by whoever uses it (sprites, raw images, the resource
// cache); it must not outlive its device, which the engine guarantees by
// clearing the resource cache before the device goes.
//
// RenderTexture: a texture a camera can draw into, and that can be read back.

#include <string>

namespace vel {

enum class ColorFormat { RGBA32, RGB24, ARGB32, BGRA32, RGB565, RGBAHalf, RGBAFloat, R8 };
enum class DepthFormat { None, Depth16, Depth24, Depth24Stencil8, Depth32 };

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
    virtual ColorFormat colorFormat() const = 0;
    virtual DepthFormat depthFormat() const = 0;
};

}  // namespace vel
