/*
 * Takes the place of a real drawing device and draws nothing. Texture calls leave their traces in
 * public fields, while the other calls do nothing or give fixed answers. The device is handed over
 * to a RenderSystem, so a test takes a reference before the move and reads the fields through it
 * while that owner lives.
 */
#pragma once
// CountingDevice: a drawing device for tests that counts the textures made
// and updated and remembers the red of the last picture sent.

#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"

namespace veltest {

class CountingDevice : public vel::RenderDevice {
  public:
    struct Tex : vel::Texture {
        int w, h;
        Tex(int w_, int h_) : w(w_), h(h_) {}
        int width() const override { return w; }
        int height() const override { return h; }
    };
    int creates = 0, updates = 0;
    uint8_t lastRed = 0;

    int screenWidth() const override { return 64; }
    int screenHeight() const override { return 64; }
    std::shared_ptr<vel::Texture> CreateTexture(const vel::Image& rgba, const std::string&) override {
        ++creates;
        // The first byte of the first pixel, so the picture must not be empty.
        lastRed = rgba.pixels[0];
        return std::make_shared<Tex>(rgba.width, rgba.height);
    }
    void UpdateTexture(vel::Texture&, const vel::Image& rgba) override {
        // The texture itself is left alone; its size stays as it was created.
        ++updates;
        lastRed = rgba.pixels[0];
    }
    std::shared_ptr<vel::RenderTexture> CreateRenderTexture(int, int, vel::ColorFormat, vel::DepthFormat) override {
        // There are no off-screen targets, although both format queries below answer true.
        return nullptr;
    }
    bool SupportsColorFormat(vel::ColorFormat) const override { return true; }
    bool SupportsDepthFormat(vel::DepthFormat) const override { return true; }
    void BeginTarget(vel::RenderTexture*, std::optional<vel::Color>) override {}
    void SetClip(std::optional<vel::RectI>) override {}
    void DrawTriangles(const vel::Texture*, std::span<const vel::Vertex>, std::span<const int>,
                       vel::BlendMode) override {}
    // Blank and of the same size as the reported screen.
    vel::Image ReadPixels(vel::RenderTexture*) override { return vel::Image::Blank(64, 64, 3); }
    void Present() override {}
};

}  // namespace veltest
