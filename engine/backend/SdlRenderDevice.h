#pragma once
// SdlRenderDevice: the RenderDevice on SDL2's renderer.
//
// - Windowed: a resizable portrait window (default 540x960) showing the
//   fixed virtual screen scaled to fit with letterboxing; SDL's accelerated
//   renderer when there is one, its software renderer otherwise. A window
//   the user resizes is brought back to the screen's shape
//   (KeepWindowShape, once a frame); SetFullscreen fills the display, the
//   picture letterboxed in it.
// - Headless: no visible window; SDL's "offscreen" video driver with its
//   accelerated renderer (EGL, e.g. Mesa's llvmpipe), falling back to the
//   software renderer where EGL is missing.
// The game always draws into the virtual screen (a target texture of the
// configured size), so screenshots and read-backs keep that resolution
// whatever the window's size.
//
// Drawing on demand: every frame's commands are recorded (consecutive
// triangles of one texture and blend mode merged into one batch) and
// rasterised by Present in a window, or — headless — only when ReadPixels
// asks for pixels; the pixels are exactly those of the last frame drawn.
// A render target whose camera does not clear it keeps only what the frames
// that were rasterised drew into it.
//
// Render targets: colour formats RGBA32, BGRA32, ARGB32, RGB24 (stored with
// a padding byte), RGB565, RGBA4444 when the renderer lists them; float,
// half-float, ASTC and single-channel formats are not offered by SDL's
// renderers. There is no depth buffer (2D drawing is sorted): only
// DepthFormat::None is supported. Asking for an unsupported format creates
// the nearest supported one and logs it.
//
// One device at a time. The first one starts SDL's video subsystem (headless:
// the offscreen driver), which then stays up until the process ends.
// Textures it made may outlive it: they then stop holding anything.

#include <memory>
#include <string>

#include "engine/backend/WindowShape.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Window;

namespace vel {

struct SdlDeviceOptions {
    int width = 1080;  // virtual screen, px
    int height = 1920;
    bool headless = false;
    bool software = false;  // pin SDL's software renderer (exact pixel tests)
    int windowWidth = 540;  // initial window size (windowed only)
    int windowHeight = 960;
    std::string title = "Velumbra";
    bool vsync = true;  // windowed only
};

class SdlRenderDevice : public RenderDevice {
  public:
    // Null (logged) when SDL cannot give a window or a renderer.
    static std::unique_ptr<SdlRenderDevice> Create(const SdlDeviceOptions& options);
    ~SdlRenderDevice() override;

    int screenWidth() const override;
    int screenHeight() const override;
    std::string rendererName() const override;
    int maxTextureSize() const override;
    void BeginFrame() override;

    std::shared_ptr<Texture> CreateTexture(const Image& rgba, const std::string& name) override;
    void UpdateTexture(Texture& texture, const Image& rgba) override;
    void UpdateTextureRows(Texture& texture, const Image& rgba, int first, int rows) override;
    std::shared_ptr<RenderTexture> CreateRenderTexture(int width, int height, ColorFormat color,
                                                       DepthFormat depth) override;
    bool SupportsColorFormat(ColorFormat format) const override;
    bool SupportsDepthFormat(DepthFormat format) const override;

    void BeginTarget(RenderTexture* target, std::optional<Color> clear) override;
    void SetClip(std::optional<RectI> clip) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendMode blend = BlendMode::Alpha) override;
    int batchesThisFrame() const override;
    Image ReadPixels(RenderTexture* target) override;
    CapturedPicture ReadPixelsForEncoding(RenderTexture* target) override;
    void Present() override;

    bool headless() const;
    bool software() const;
    // The pictures and render targets made through this device and still
    // alive, and their bytes at four a pixel (the virtual screen not counted).
    struct TextureMemory {
        int count = 0;
        size_t bytes = 0;
    };
    TextureMemory liveTextures() const;
    // Where the virtual screen sits in the window now (window coordinates,
    // the ones SDL's mouse and touch events use). Headless: the screen itself.
    Letterbox letterbox() const;
    // The window: full screen on the desktop's display or not; its size
    // outside full screen (the last one it had there). Headless: no-ops.
    bool fullscreen() const;
    void SetFullscreen(bool on);
    WindowSize windowSize() const;
    // After the user resized the window, snaps it to the screen's aspect.
    void KeepWindowShape();
    // SDL handles, for the event pump and benchmarks only (they include SDL themselves).
    SDL_Window* sdlWindow() const;
    SDL_Renderer* sdlRenderer() const;
    // Rasterises every recorded command now (benchmarks; ReadPixels does it itself).
    void Flush();

    struct State;

  private:
    explicit SdlRenderDevice(std::unique_ptr<State> state);
    std::unique_ptr<State> s_;
};

}  // namespace vel
