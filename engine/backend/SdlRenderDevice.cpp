/*
 * Renders 2D triangles through SDL_Renderer by recording first and rasterising later. BeginTarget,
 * SetClip, DrawTriangles and the texture updates append commands to State; Flush, also called by
 * Present and the read-backs, replays those not yet executed, in order. A null target means the
 * virtual `screen` texture, which Present scales into the window. A frame runs BeginFrame,
 * BeginTarget, drawing, Present; BeginTarget is needed because Present leaves SDL pointing at the
 * window. Textures hold a shared Link to the device, so either side may be destroyed first.
 */
#include "engine/backend/SdlRenderDevice.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "engine/core/Log.h"

namespace vel {

namespace {

// Shared by the device and its textures. The device's constructor fills state and its destructor
// nulls it, so a texture that outlives the device finds null and leaves alone its SDL texture,
// which SDL_DestroyRenderer has already freed.
struct Link {
    SdlRenderDevice::State* state = nullptr;
};

// The SDL side of a texture made by this device.
class SdlTextureHandle {
  public:
    virtual ~SdlTextureHandle() = default;
    // Destroying the C++ texture hands this pointer to State::Release, not straight to
    // SDL_DestroyTexture.
    SDL_Texture* native = nullptr;
    std::shared_ptr<Link> link;
    int w = 0, h = 0;
};

class SdlTexture final : public Texture, public SdlTextureHandle {
  public:
    ~SdlTexture() override;
    int width() const override { return w; }
    int height() const override { return h; }
};

class SdlRenderTexture final : public RenderTexture, public SdlTextureHandle {
  public:
    ~SdlRenderTexture() override;
    int width() const override { return w; }
    int height() const override { return h; }
    ColorFormat colorFormat() const override { return color; }
    DepthFormat depthFormat() const override { return DepthFormat::None; }
    ColorFormat color = ColorFormat::RGBA32;
};

Uint32 SdlFormatOf(ColorFormat f) {
    switch (f) {
        case ColorFormat::RGBA32:
            return SDL_PIXELFORMAT_RGBA32;
        case ColorFormat::BGRA32:
            return SDL_PIXELFORMAT_BGRA32;
        case ColorFormat::ARGB32:
            return SDL_PIXELFORMAT_ARGB32;
        case ColorFormat::RGB24:
            return SDL_PIXELFORMAT_RGB888;
        case ColorFormat::RGB565:
            return SDL_PIXELFORMAT_RGB565;
        case ColorFormat::RGBA4444:
            return SDL_PIXELFORMAT_RGBA4444;
        default:
            return SDL_PIXELFORMAT_UNKNOWN;
    }
}

// 0..1 to a byte; NaN reads as 0.
Uint8 ToByte(float c) { return c > 0 ? Uint8(std::min(c, 1.0f) * 255.0f + 0.5f) : 0; }

enum class Kind : uint8_t { Target, Clip, Draw, Update };

// One recorded step; which fields matter depends on kind. Draw ranges are offsets into State's
// shared vertices and indices, and the index values count from firstVertex, not from the start of
// the vertex array.
struct Command {
    Kind kind;
    SDL_Texture* texture = nullptr;  // target (null: the screen), drawn or updated texture
    bool clear = false;
    SDL_Color clearColor{};
    bool clip = false;
    SDL_Rect clipRect{};
    BlendMode blend = BlendMode::Alpha;
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    int update = -1;                       // index into updates
    int updateFirst = 0, updateRows = -1;  // rows of the texture the update holds (-1: all)
};

}  // namespace

struct SdlRenderDevice::State {
    SdlDeviceOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* screen = nullptr;
    SDL_RendererInfo info{};
    bool software = false;
    SDL_BlendMode premultiplied = SDL_BLENDMODE_BLEND;
    std::shared_ptr<Link> link = std::make_shared<Link>();

    std::vector<Command> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<std::vector<uint8_t>> updates;
    // Commands before this position have reached SDL, the rest are pending. Flush can therefore
    // run several times in a frame without drawing anything twice.
    size_t executed = 0;   // commands already rasterised
    int frameBatches = 0;  // draw commands recorded since BeginFrame
    // The target and clip the replay last set. Code that points SDL elsewhere for a moment (a
    // read-back, clearing a new render target) puts them back through RestoreExecutedState, so
    // pending commands continue where the replay stopped.
    SDL_Texture* executedTarget = nullptr;
    bool executedClip = false;
    SDL_Rect executedClipRect{};
    // Textures whose owner is gone but which recorded commands may still name by raw pointer. They
    // are destroyed only after the command list has been dropped (BeginFrame, Present) or together
    // with the device.
    std::vector<SDL_Texture*> graveyard;
    mutable std::map<ColorFormat, bool> supported;
    bool warnedForeign = false, warnedIndices = false;
    bool fullscreen = false;
    WindowSize windowed{};                   // the window size outside full screen, as last seen
    std::optional<WindowSize> reshapedFrom;  // the size the last reshape replaced

    void Release(SDL_Texture* t, int w, int h) {
        if (!t) return;
        graveyard.push_back(t);
        --liveTextures;
        // Counted as 4 bytes a pixel whatever the format, matching Track: 1024x512 is 2,097,152
        // bytes. Both must be given the same size, or the total drifts and, being unsigned, could
        // wrap.
        liveBytes -= size_t(w) * size_t(h) * 4;
    }
    void Track(int w, int h) {
        ++liveTextures;
        liveBytes += size_t(w) * size_t(h) * 4;
    }
    int liveTextures = 0;
    size_t liveBytes = 0;
    void FreeGraveyard() {
        for (SDL_Texture* t : graveyard) SDL_DestroyTexture(t);
        graveyard.clear();
    }
    // Clears the lists together, since commands hold offsets into the others and none can be
    // emptied alone. Pending texture updates are lost unless they are executed first, as
    // BeginFrame does.
    void Drop() {
        commands.clear();
        vertices.clear();
        indices.clear();
        updates.clear();
        executed = 0;
    }
    void ApplyTarget(SDL_Texture* target) {
        SDL_SetRenderTarget(renderer, target ? target : screen);
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    // Replays commands from `from` up to but not including `to`. With updatesOnly, targets, clips
    // and draws are passed over; BeginFrame uses this so that abandoned drawing costs nothing
    // while textures still get their new pixels.
    void Execute(size_t from, size_t to, bool updatesOnly) {
        for (size_t i = from; i < to; ++i) {
            const Command& c = commands[i];
            if (updatesOnly && c.kind != Kind::Update) continue;
            switch (c.kind) {
                case Kind::Target:
                    ApplyTarget(c.texture);
                    executedTarget = c.texture;
                    executedClip = false;
                    if (c.clear) {
                        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                        SDL_SetRenderDrawColor(renderer, c.clearColor.r, c.clearColor.g, c.clearColor.b,
                                               c.clearColor.a);
                        SDL_RenderClear(renderer);
                    }
                    break;
                case Kind::Clip:
                    SDL_RenderSetClipRect(renderer, c.clip ? &c.clipRect : nullptr);
                    executedClip = c.clip;
                    executedClipRect = c.clipRect;
                    break;
                case Kind::Draw: {
                    const SDL_BlendMode mode = c.blend == BlendMode::Alpha           ? SDL_BLENDMODE_BLEND
                                               : c.blend == BlendMode::Premultiplied ? premultiplied
                                               : c.blend == BlendMode::Additive      ? SDL_BLENDMODE_ADD
                                                                                     : SDL_BLENDMODE_NONE;
                    // SDL_RenderGeometry takes the blend mode from the texture when there is one
                    // and from the renderer otherwise, so each case has to set it in a different
                    // place.
                    if (c.texture)
                        SDL_SetTextureBlendMode(c.texture, mode);
                    else
                        SDL_SetRenderDrawBlendMode(renderer, mode);
                    SDL_RenderGeometry(renderer, c.texture, vertices.data() + c.firstVertex, c.vertexCount,
                                       indices.data() + c.firstIndex, c.indexCount);
                    break;
                }
                case Kind::Update: {
                    int w = 0, h = 0;
                    SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
                    // The data holds only the rows named, so the rectangle places them:
                    // updateFirst 10 and updateRows 5 fill rows 10 to 14. With updateRows -1 the
                    // rectangle is ignored and the whole texture is replaced. The pitch of w * 4
                    // relies on these textures being RGBA32, as CreateTexture makes them.
                    const SDL_Rect rows{0, c.updateFirst, w, c.updateRows};
                    SDL_UpdateTexture(c.texture, c.updateRows < 0 ? nullptr : &rows, updates[size_t(c.update)].data(),
                                      w * 4);
                    break;
                }
            }
        }
    }
    void Flush() {
        if (executed < commands.size()) Execute(executed, commands.size(), false);
        executed = commands.size();
    }
    void RestoreExecutedState() {
        SDL_SetRenderTarget(renderer, executedTarget ? executedTarget : screen);
        SDL_RenderSetClipRect(renderer, executedClip ? &executedClipRect : nullptr);
    }
};

namespace {
SdlTexture::~SdlTexture() {
    if (link && link->state) link->state->Release(native, w, h);
}
SdlRenderTexture::~SdlRenderTexture() {
    if (link && link->state) link->state->Release(native, w, h);
}

// Casts across from the engine's texture to its SDL side. The result is null for a null pointer,
// for a texture of another implementation and for one whose device is gone.
SDL_Texture* NativeOf(const Texture* t) {
    auto* h = dynamic_cast<const SdlTextureHandle*>(t);
    return h && h->link && h->link->state ? h->native : nullptr;
}
}  // namespace

SdlRenderDevice::SdlRenderDevice(std::unique_ptr<State> state) : s_(std::move(state)) { s_->link->state = s_.get(); }

SdlRenderDevice::~SdlRenderDevice() {
    // Cut first, so that textures destroyed later do not push into a graveyard that no longer
    // exists. The SDL objects then go in order of dependency: textures, renderer, window.
    s_->link->state = nullptr;
    s_->FreeGraveyard();
    if (s_->screen) SDL_DestroyTexture(s_->screen);
    if (s_->renderer) SDL_DestroyRenderer(s_->renderer);  // frees every texture still alive
    if (s_->window) SDL_DestroyWindow(s_->window);
}

namespace {
// Marks every library loaded so far (SDL's video and GL stack, the graphics
// driver it picked) as never to be unloaded. Destroying a window makes SDL
// and the driver unload their libraries, and whatever those kept in memory
// is then unreachable: slow to load again, and reported as leaks by the
// sanitizer build.
void KeepLoadedLibrariesLoaded() {
#ifndef __EMSCRIPTEN__  // the browser build loads no libraries
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int {
            // Only entries with an absolute path are considered, which passes over the main
            // program's own entry. RTLD_NOLOAD yields a handle only if the library is already
            // loaded, and the RTLD_NODELETE mark outlasts the dlclose, which just drops the extra
            // reference.
            if (info->dlpi_name && info->dlpi_name[0] == '/')
                if (void* h = dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(h);
            return 0;
        },
        nullptr);
#endif
}
}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Create(const SdlDeviceOptions& options) {
    if (options.width <= 0 || options.height <= 0 || options.width > 16384 || options.height > 16384) {
        Log::Error("Render: the screen size " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                   " is not usable");
        return nullptr;
    }
    // SDL video and the GL library stay up for the rest of the process once
    // started: loading the drivers again for each device is slow, and
    // unloading them strands memory inside them.
    static bool videoUp = false;
    if (!videoUp) {
        // The driver is chosen when video starts, so the hint has to come before SDL_InitSubSystem
        // and is pointless if the video subsystem is already up.
        if (options.headless && !SDL_WasInit(SDL_INIT_VIDEO))
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("Render: SDL video could not start: ") + SDL_GetError());
            return nullptr;
        }
        videoUp = true;
        if (!options.software) SDL_GL_LoadLibrary(nullptr);  // no GL: the software renderer still works
    }
    auto s = std::make_unique<State>();
    s->options = options;
    if (options.headless) {
        // This window exists because SDL_CreateRenderer needs one. Its 64x64 size does not limit
        // the picture, as headless drawing goes to the screen texture and Present returns at once.
        s->window = SDL_CreateWindow(options.title.c_str(), 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    } else {
        int w = options.windowWidth, h = options.windowHeight;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h - 40) {
            // Keep the portrait shape on small displays.
            const float k = float(usable.h - 40) / float(h);
            // With 800 usable rows and a 720x1280 request, k is 760/1280 = 0.59375 and the window
            // becomes 427x760. The lower bound of 1 keeps the size valid on a very small display.
            w = std::max(1, int(float(w) * k));
            h = std::max(1, int(float(h) * k));
        }
        s->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        s->windowed = {w, h};
    }
    if (!s->window) {
        Log::Error(std::string("Render: no window: ") + SDL_GetError());
        return nullptr;
    }
    if (!options.software) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (!options.headless && options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        s->renderer = SDL_CreateRenderer(s->window, -1, flags);
        if (!s->renderer)
            Log::Info(std::string("Render: no accelerated renderer (") + SDL_GetError() + "); using software");
    }
    if (!s->renderer) {
        // The software renderer draws into the window's surface; SDL would
        // show that surface through an accelerated renderer of its own and so
        // load the whole GL stack (about 70 MiB) for nothing. A plain
        // framebuffer instead (a setting in the environment still wins).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!s->renderer) {
        Log::Error(std::string("Render: no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(s->window);
        return nullptr;
    }
    KeepLoadedLibrariesLoaded();
    SDL_GetRendererInfo(s->renderer, &s->info);
    s->software = (s->info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::strcmp(s->info.name, "software") == 0;
    // Drawing for the virtual screen lands here at a fixed size, independent of the window, so a
    // read-back has the same dimensions however the window is resized.
    s->screen = SDL_CreateTexture(s->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, options.width,
                                  options.height);
    if (!s->screen) {
        Log::Error(std::string("Render: no virtual screen texture: ") + SDL_GetError());
        SDL_DestroyRenderer(s->renderer);
        SDL_DestroyWindow(s->window);
        return nullptr;
    }
    SDL_SetTextureScaleMode(s->screen, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(s->screen, SDL_BLENDMODE_NONE);
    const SDL_BlendMode pre =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The screen texture serves as a test object: a renderer that cannot do the composed mode
    // refuses it here, and premultiplied keeps its default, SDL_BLENDMODE_BLEND. The mode is then
    // put back to NONE, so that Present copies the screen without blending it into the black
    // background.
    if (SDL_SetTextureBlendMode(s->screen, pre) == 0) s->premultiplied = pre;
    SDL_SetTextureBlendMode(s->screen, SDL_BLENDMODE_NONE);
    s->ApplyTarget(nullptr);
    SDL_SetRenderDrawColor(s->renderer, 0, 0, 0, 255);
    SDL_RenderClear(s->renderer);
    Log::Info(std::string("Render: ") + (options.headless ? "headless" : "windowed") + ", renderer '" + s->info.name +
              "', screen " + std::to_string(options.width) + "x" + std::to_string(options.height));
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(std::move(s)));
}

int SdlRenderDevice::screenWidth() const { return s_->options.width; }
int SdlRenderDevice::screenHeight() const { return s_->options.height; }
std::string SdlRenderDevice::rendererName() const { return s_->info.name ? s_->info.name : "unknown"; }
int SdlRenderDevice::maxTextureSize() const {
    const int m = std::min(s_->info.max_texture_width, s_->info.max_texture_height);
    // A renderer that states no limit reports 0, which is taken as 16384; a larger limit is cut to
    // 16384 too.
    return m > 0 ? std::min(m, 16384) : 16384;
}
bool SdlRenderDevice::headless() const { return s_->options.headless; }
SdlRenderDevice::TextureMemory SdlRenderDevice::liveTextures() const { return {s_->liveTextures, s_->liveBytes}; }
bool SdlRenderDevice::software() const { return s_->software; }
SDL_Window* SdlRenderDevice::sdlWindow() const { return s_->window; }

bool SdlRenderDevice::fullscreen() const { return s_->fullscreen; }

void SdlRenderDevice::SetFullscreen(bool on) {
    if (s_->options.headless || on == s_->fullscreen) return;
    if (SDL_SetWindowFullscreen(s_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Render: full screen could not be switched: ") + SDL_GetError());
        return;
    }
    s_->fullscreen = on;
}

WindowSize SdlRenderDevice::windowSize() const {
    if (s_->options.headless) return {s_->options.width, s_->options.height};
    // In full screen SDL would report the full-screen size, so the last size seen outside it is
    // returned instead. Asking refreshes `windowed`, even though the method is const.
    if (s_->window && !s_->fullscreen) SDL_GetWindowSize(s_->window, &s_->windowed.width, &s_->windowed.height);
    return s_->windowed;
}

// Brings the window back to the virtual screen's aspect after it was resized. `windowed` holds the
// last size seen or asked for, so an unchanged window returns early, and so does one that took the
// size requested by the previous call. Full-screen and maximised windows are left alone.
void SdlRenderDevice::KeepWindowShape() {
    if (s_->options.headless || s_->fullscreen || !s_->window) return;
    // A maximised window takes the display's shape; the letterbox handles it.
    if (SDL_GetWindowFlags(s_->window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP))
        return;
    WindowSize now;
    SDL_GetWindowSize(s_->window, &now.width, &now.height);
    if (now == s_->windowed) return;
    if (s_->reshapedFrom && now == *s_->reshapedFrom) {
        // The window manager kept its size against the last reshape: never fight it.
        s_->reshapedFrom.reset();
        s_->windowed = now;
        return;
    }
    const WindowSize before = s_->windowed.width > 0 ? s_->windowed : now;
    WindowSize shaped = WindowShape::KeepAspect(before, now, s_->options.width, s_->options.height);
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(s_->window);
    // A shape larger than the display's usable area is refitted inside it. If the window's display
    // cannot be determined (negative index), display 0 is used.
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (shaped.width > usable.w || shaped.height > usable.h))
        shaped = WindowShape::FitInside({usable.w, usable.h}, s_->options.width, s_->options.height);
    s_->reshapedFrom.reset();
    if (shaped != now) {
        SDL_SetWindowSize(s_->window, shaped.width, shaped.height);
        // Remembered only when a resize was requested. If a later call finds the window at this
        // size again, the request did not hold.
        s_->reshapedFrom = now;
    }
    s_->windowed = shaped;
}
SDL_Renderer* SdlRenderDevice::sdlRenderer() const { return s_->renderer; }

// Works in window coordinates, the unit of SDL's mouse events, whereas Present measures in output
// pixels; on a high-DPI display the two differ. Headless, the virtual screen's size stands in for
// the window's.
Letterbox SdlRenderDevice::letterbox() const {
    if (s_->options.headless)
        return Letterbox::Fit(float(s_->options.width), float(s_->options.height), s_->options.width,
                              s_->options.height);
    int w = 0, h = 0;
    SDL_GetWindowSize(s_->window, &w, &h);
    return Letterbox::Fit(float(w), float(h), s_->options.width, s_->options.height);
}

void SdlRenderDevice::BeginFrame() {
    // Commands never rasterised are dropped, but texture updates among them still count.
    if (s_->executed < s_->commands.size()) s_->Execute(s_->executed, s_->commands.size(), true);
    // The order matters: pending updates have run while their textures still existed, the commands
    // naming those textures are dropped next, and only then is the graveyard destroyed.
    s_->Drop();
    s_->FreeGraveyard();
    s_->frameBatches = 0;
}

int SdlRenderDevice::batchesThisFrame() const { return s_->frameBatches; }

void SdlRenderDevice::Flush() { s_->Flush(); }

std::shared_ptr<Texture> SdlRenderDevice::CreateTexture(const Image& rgba, const std::string& name) {
    const int max = maxTextureSize();
    if (rgba.empty() || (rgba.channels != 4 && rgba.channels != 3) || rgba.width > max || rgba.height > max ||
        rgba.pixels.size() < size_t(rgba.width) * size_t(rgba.height) * size_t(rgba.channels)) {
        Log::Error("Render: texture '" + name + "' refused (" + std::to_string(rgba.width) + "x" +
                   std::to_string(rgba.height) + ", " + std::to_string(rgba.channels) + " channels; at most " +
                   std::to_string(max) + " a side)");
        return nullptr;
    }
    SDL_Texture* t =
        SDL_CreateTexture(s_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, rgba.width, rgba.height);
    if (!t) {
        Log::Error("Render: texture '" + name + "' could not be made: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (rgba.channels == 4) {
        SDL_UpdateTexture(t, nullptr, rgba.pixels.data(), rgba.width * 4);
    } else {
        // Three-channel pixels are widened to opaque RGBA, so that textures made from pixels share
        // one format: pixel 2 moves from bytes 6-8 to bytes 8-10, with 255 in byte 11.
        std::vector<uint8_t> px(size_t(rgba.width) * size_t(rgba.height) * 4);
        for (size_t i = 0, n = size_t(rgba.width) * size_t(rgba.height); i < n; ++i) {
            std::memcpy(&px[i * 4], &rgba.pixels[i * 3], 3);
            px[i * 4 + 3] = 255;
        }
        SDL_UpdateTexture(t, nullptr, px.data(), rgba.width * 4);
    }
    auto tex = std::make_shared<SdlTexture>();
    tex->native = t;
    tex->link = s_->link;
    tex->w = rgba.width;
    tex->h = rgba.height;
    tex->SetName(name);
    s_->Track(rgba.width, rgba.height);
    return tex;
}

void SdlRenderDevice::UpdateTexture(Texture& texture, const Image& rgba) {
    UpdateTextureRows(texture, rgba, 0, rgba.height);
}

// Queues the upload instead of doing it at once, so draws recorded earlier still show the old
// pixels. The rows are copied, which leaves the caller free to change or drop the image straight
// away. `rgba` has to be the full-size picture even if only some of its rows are sent.
void SdlRenderDevice::UpdateTextureRows(Texture& texture, const Image& rgba, int first, int rows) {
    SDL_Texture* t = NativeOf(&texture);
    if (!t || dynamic_cast<RenderTexture*>(&texture)) {
        Log::Error("Render: UpdateTexture on a texture this device did not make from pixels");
        return;
    }
    if (rgba.width != texture.width() || rgba.height != texture.height() || rgba.channels != 4 ||
        rgba.pixels.size() < size_t(rgba.width) * size_t(rgba.height) * 4) {
        Log::Error("Render: UpdateTexture of '" + texture.name() + "' needs RGBA pixels of the same size");
        return;
    }
    first = std::clamp(first, 0, rgba.height);
    // `first` is clamped before `rows`, whose limit depends on it: height 100, first 90 and rows
    // 20 sends the 10 rows 90 to 99.
    rows = std::clamp(rows, 0, rgba.height - first);
    if (rows == 0) return;
    Command c{Kind::Update};
    c.texture = t;
    c.update = int(s_->updates.size());
    if (first == 0 && rows == rgba.height) {
        s_->updates.push_back(rgba.pixels);
    } else {
        const size_t row = size_t(rgba.width) * 4;
        s_->updates.emplace_back(rgba.pixels.begin() + std::ptrdiff_t(row * size_t(first)),
                                 rgba.pixels.begin() + std::ptrdiff_t(row * size_t(first + rows)));
        c.updateFirst = first;
        c.updateRows = rows;
    }
    s_->commands.push_back(c);
}

bool SdlRenderDevice::SupportsColorFormat(ColorFormat format) const {
    if (auto it = s_->supported.find(format); it != s_->supported.end()) return it->second;
    const Uint32 f = SdlFormatOf(format);
    bool ok = false;
    for (Uint32 i = 0; f != SDL_PIXELFORMAT_UNKNOWN && i < s_->info.num_texture_formats; ++i)
        ok = ok || s_->info.texture_formats[i] == f;
    if (ok) {
        // Listed formats are tried once as a target: the list is about sampling.
        SDL_Texture* probe = SDL_CreateTexture(s_->renderer, f, SDL_TEXTUREACCESS_TARGET, 1, 1);
        ok = probe != nullptr;
        if (probe) SDL_DestroyTexture(probe);
    }
    s_->supported[format] = ok;
    return ok;
}

bool SdlRenderDevice::SupportsDepthFormat(DepthFormat format) const { return format == DepthFormat::None; }

std::shared_ptr<RenderTexture> SdlRenderDevice::CreateRenderTexture(int width, int height, ColorFormat color,
                                                                    DepthFormat depth) {
    const int max = maxTextureSize();
    if (width <= 0 || height <= 0 || width > max || height > max) {
        Log::Error("Render: render target of " + std::to_string(width) + "x" + std::to_string(height) +
                   " refused (at most " + std::to_string(max) + " a side)");
        return nullptr;
    }
    ColorFormat use = color;
    if (!SupportsColorFormat(use)) {
        // Takes the first of these 32-bit formats that can be drawn into; colorFormat() on the
        // result reports the format chosen here, which may differ from the one asked for.
        for (ColorFormat f : {ColorFormat::RGBA32, ColorFormat::BGRA32, ColorFormat::ARGB32})
            if (SupportsColorFormat(f)) {
                use = f;
                break;
            }
        Log::Warning(std::string("Render: colour format ") + ToString(color) + " cannot be drawn into here; using " +
                     ToString(use));
    }
    if (depth != DepthFormat::None)
        Log::Info(std::string("Render: depth format ") + ToString(depth) +
                  " not available (2D drawing is sorted, no depth buffer)");
    SDL_Texture* t = SDL_CreateTexture(s_->renderer, SdlFormatOf(use), SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
        Log::Error(std::string("Render: render target could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // A new target's contents are undefined, so it is cleared to transparent at once, outside the
    // command list. Commands still pending are untouched, and RestoreExecutedState returns SDL to
    // the replay's own target.
    SDL_SetRenderTarget(s_->renderer, t);
    SDL_SetRenderDrawBlendMode(s_->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s_->renderer, 0, 0, 0, 0);
    SDL_RenderClear(s_->renderer);
    s_->RestoreExecutedState();
    auto rt = std::make_shared<SdlRenderTexture>();
    rt->native = t;
    rt->link = s_->link;
    rt->w = width;
    rt->h = height;
    rt->color = use;
    rt->SetName("RenderTexture");
    s_->Track(width, height);
    return rt;
}

void SdlRenderDevice::BeginTarget(RenderTexture* target, std::optional<Color> clear) {
    Command c{Kind::Target};
    if (target) {
        c.texture = NativeOf(target);
        // A null texture in the command stands for the virtual screen, so a failed lookup must
        // return here; recording it would send the clear and the drawing that follows to the
        // screen.
        if (!c.texture) {
            Log::Error("Render: BeginTarget with a render target of another device");
            return;
        }
    }
    if (clear) {
        c.clear = true;
        c.clearColor = {ToByte(clear->r), ToByte(clear->g), ToByte(clear->b), ToByte(clear->a)};
    }
    s_->commands.push_back(c);
}

// The clip lasts until the next SetClip or BeginTarget; passing no value removes it.
void SdlRenderDevice::SetClip(std::optional<RectI> clip) {
    Command c{Kind::Clip};
    if (clip) {
        c.clip = true;
        c.clipRect = {clip->x, clip->y, std::max(0, clip->w), std::max(0, clip->h)};
    }
    s_->commands.push_back(c);
}

void SdlRenderDevice::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices, BlendMode blend) {
    if (vertices.empty()) return;
    SDL_Texture* native = nullptr;
    if (texture) {
        native = NativeOf(texture);
        if (!native) {
            if (!s_->warnedForeign) Log::Error("Render: a texture of another device was drawn; skipped");
            s_->warnedForeign = true;
            return;
        }
    }
    const int n = int(vertices.size());
    // Checked before recording because, once merged into a batch, an index outside this call's
    // vertices could reach another call's triangles. Without indices the vertices themselves must
    // come in threes. Bad input drops the whole call and is logged only once per device.
    if (indices.empty() ? n % 3 != 0
                        : indices.size() % 3 != 0 ||
                              std::any_of(indices.begin(), indices.end(), [n](int i) { return i < 0 || i >= n; })) {
        if (!s_->warnedIndices) Log::Error("Render: triangles with bad indices; skipped");
        s_->warnedIndices = true;
        return;
    }
    State& s = *s_;
    int base = 0;
    // Joins the previous draw if that is still pending and has the same texture and blend mode.
    // The `executed` test is vital: triangles added to a command already rasterised would never
    // appear. A clip, target or update in between is then the last command and prevents the merge,
    // which preserves the drawing order.
    const bool merge = !s.commands.empty() && s.executed < s.commands.size() && s.commands.back().kind == Kind::Draw &&
                       s.commands.back().texture == native && s.commands.back().blend == blend;
    if (merge) {
        // Indices are shifted by the vertices already in the batch: after a 4-vertex quad, a
        // second quad's 0, 1, 2 are stored as 4, 5, 6. This works because the last Draw command
        // owns the tail of both arrays.
        base = s.commands.back().vertexCount;
    } else {
        Command c{Kind::Draw};
        c.texture = native;
        c.blend = blend;
        c.firstVertex = int(s.vertices.size());
        c.firstIndex = int(s.indices.size());
        s.commands.push_back(c);
        ++s.frameBatches;
    }
    Command& c = s.commands.back();
    for (const Vertex& v : vertices)
        s.vertices.push_back({{v.position.x, v.position.y},
                              {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                              {v.uv.x, v.uv.y}});
    if (indices.empty()) {
        for (int i = 0; i < n; ++i) s.indices.push_back(base + i);
    } else {
        for (int i : indices) s.indices.push_back(base + i);
    }
    c.vertexCount += n;
    c.indexCount += indices.empty() ? n : int(indices.size());
}

Image SdlRenderDevice::ReadPixels(RenderTexture* target) {
    SDL_Texture* t = target ? NativeOf(target) : s_->screen;
    if (!t) {
        Log::Error("Render: ReadPixels of a render target of another device");
        return {};
    }
    // Everything recorded so far must be in the texture before it is read. The commands stay
    // listed as executed, so drawing can go on afterwards in the same frame.
    s_->Flush();
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    Image out = Image::Blank(w, h, 3);
    SDL_SetRenderTarget(s_->renderer, t);
    if (SDL_RenderReadPixels(s_->renderer, nullptr, SDL_PIXELFORMAT_RGB24, out.pixels.data(), w * 3) != 0) {
        Log::Error(std::string("Render: read-back failed: ") + SDL_GetError());
        out = {};
    }
    s_->RestoreExecutedState();
    return out;
}

// Avoids a pixel conversion where the target's layout allows it and otherwise falls back to
// ReadPixels. The virtual screen is ARGB8888, so on little-endian machines it comes back as Bgra.
// An unusable target leaves format at 0 and so also reaches ReadPixels, which logs it.
CapturedPicture SdlRenderDevice::ReadPixelsForEncoding(RenderTexture* target) {
    SDL_Texture* t = target ? NativeOf(target) : s_->screen;
    Uint32 format = 0;
    if (t) SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
    // A layout of its own only for the 32-bit ones SDL copies without converting
    // (in memory, little-endian: B G R A and R G B A).
    const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    const bool bgra = little && (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_XRGB8888);
    const bool rgba = little && (format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_XBGR8888);
    if (!bgra && !rgba) return {ReadPixels(target)};
    s_->Flush();
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    CapturedPicture out{Image::Blank(w, h, 4), bgra ? CapturedPicture::Order::Bgra : CapturedPicture::Order::Rgba};
    SDL_SetRenderTarget(s_->renderer, t);
    if (SDL_RenderReadPixels(s_->renderer, nullptr, format, out.pixels.pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Render: read-back failed: ") + SDL_GetError());
        out = {};
    }
    s_->RestoreExecutedState();
    return out;
}

void SdlRenderDevice::Present() {
    // Headless, nothing is flushed here: recorded drawing is rasterised only by Flush or a
    // read-back, and otherwise dropped by the next BeginFrame.
    if (s_->options.headless) return;
    s_->Flush();
    // A null target is the window itself. It is cleared to black in full each time, since the copy
    // below covers only the letterbox and the rest would show stale pixels.
    SDL_SetRenderTarget(s_->renderer, nullptr);
    SDL_RenderSetClipRect(s_->renderer, nullptr);
    SDL_SetRenderDrawBlendMode(s_->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(s_->renderer);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(s_->renderer, &ow, &oh);
    const Letterbox box = Letterbox::Fit(float(ow), float(oh), s_->options.width, s_->options.height);
    const SDL_FRect dst{box.x, box.y, box.width, box.height};
    SDL_RenderCopyF(s_->renderer, s_->screen, nullptr, &dst);
    SDL_RenderPresent(s_->renderer);
    s_->executedTarget = nullptr;
    s_->Drop();
    s_->FreeGraveyard();
}

}  // namespace vel
