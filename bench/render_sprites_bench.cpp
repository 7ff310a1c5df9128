// 1,000 rotated and scaled sprites at 1080x1920: a frame through our
// renderer (gather, sort, matrices, batching, then raster) against a plain
// loop of SDL_RenderGeometry calls drawing the same quads with the same
// renderer, and the CPU cost of our frame alone (no raster).
// The plain loop is the yardstick, so this file talks to SDL directly.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace vel;

namespace {

constexpr int kSprites = 1000;
constexpr int kW = 1080, kH = 1920;
constexpr int kTexW = 128, kTexH = 192;

// The position is the centre of the quad. World converts it to world units, while PlainSdlGeometry
// uses the pixels as they are.
struct Placement {
    float x, y, degrees, sx, sy;  // screen px (top-left origin), degrees, scale
};

// The fixed seed makes each call return the same list, so World and PlainSdlGeometry draw
// identical quads. The braces evaluate left to right, which fixes the order of the draws: x, y,
// rotation, then two separate scales, so the quads are usually stretched unevenly.
std::vector<Placement> Placements() {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> px(0, kW), py(0, kH), rot(0, 360), sc(0.5f, 1.5f);
    std::vector<Placement> out;
    for (int i = 0; i < kSprites; ++i) out.push_back({px(rng), py(rng), rot(rng), sc(rng), sc(rng)});
    return out;
}

Image Picture() {
    Image img = Image::Blank(kTexW, kTexH, 4);
    for (int y = 0; y < kTexH; ++y)
        for (int x = 0; x < kTexW; ++x) {
            uint8_t* p = img.At(x, y);
            // Maps the pixel to about -1..1 on both axes, so the test below keeps the ellipse
            // inscribed in the picture: (64, 96) gives 0 and is opaque, (0, 0) gives 1 + 1 = 2 and
            // is transparent.
            const float dx = (x - kTexW / 2.0f) / (kTexW / 2.0f), dy = (y - kTexH / 2.0f) / (kTexH / 2.0f);
            const bool in = dx * dx + dy * dy < 1;
            p[0] = uint8_t(200 + x % 50), p[1] = uint8_t(y), p[2] = 120, p[3] = in ? 255 : 0;
        }
    return img;
}

// Waits for the GPU (or the software rasteriser) to finish: reading one pixel does.
void Sync(SDL_Renderer* r, SDL_Texture* target) {
    SDL_SetRenderTarget(r, target);
    SDL_Rect one{0, 0, 1, 1};
    uint32_t px = 0;
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    benchmark::DoNotOptimize(px);
}

// The engine owns the render system, which owns the device, so `rs` and `device` are borrowed
// pointers valid as long as `engine`. A null `rs` means no device could be created; the benchmarks
// test it before using anything else.
struct World {
    std::unique_ptr<Engine> engine;
    RenderSystem* rs = nullptr;
    SdlRenderDevice* device = nullptr;
    std::shared_ptr<Texture> texture;

    explicit World(bool software) {
        engine = std::make_unique<Engine>();
        SdlDeviceOptions o;
        o.width = kW;
        o.height = kH;
        o.headless = true;
        o.software = software;
        auto dev = SdlRenderDevice::Create(o);
        if (!dev) return;
        // Taken before the move below, which leaves `dev` null.
        device = dev.get();
        rs = &engine->SetService(std::make_unique<RenderSystem>(std::move(dev)));
        rs->SetDrawEachFrame(false);
        texture = device->CreateTexture(Picture(), "bench");
        auto sprite = Sprite::Create(texture, {0.5f, 0.5f}, 100);
        Node* camNode = Node::Create("Main Camera");
        auto* cam = camNode->AddComponent<Camera>();
        // Half the view height: 1920 / 200 = 9.6 units, so 19.2 units span the 1920 px.
        cam->orthographicSize = kH / 200.0f;  // 1 unit = 100 px
        for (const Placement& p : Placements()) {
            Node* n = Node::Create("sprite");
            // Moves the origin from the top-left corner to the centre and flips y: pixel (540,
            // 960) becomes (0, 0), and pixel (0, 0) becomes (-5.4, 9.6).
            n->transform().SetLocalPosition({(p.x - kW / 2.0f) / 100.0f, (kH / 2.0f - p.y) / 100.0f, 0});
            n->transform().SetLocalRotation(p.degrees);
            n->transform().SetLocalScale({p.sx, p.sy, 1});
            // One sprite, and so one texture, serves all nodes, as in the plain loop.
            n->AddComponent<SpriteRenderer>()->sprite = sprite;
        }
    }
};

void OurRenderer(benchmark::State& state, bool software) {
    World w(software);
    if (!w.rs) {
        state.SkipWithError("no render device");
        return;
    }
    SDL_Renderer* r = w.device->sdlRenderer();
    // A target of one pixel keeps the read-back in Sync negligible beside the frame. It is made
    // outside the timed loop.
    SDL_Texture* probe = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
    for (auto _ : state) {
        w.rs->DrawFrame();
        // DrawFrame alone rasterises nothing in a headless run; without Flush and Sync the loop
        // would time only the recording.
        w.device->Flush();
        Sync(r, probe);
    }
    SDL_DestroyTexture(probe);
    state.SetLabel(w.device->rendererName());
}

void PlainSdlGeometry(benchmark::State& state, bool software) {
    World w(software);  // the same renderer and a same-sized target
    if (!w.rs) {
        state.SkipWithError("no render device");
        return;
    }
    SDL_Renderer* r = w.device->sdlRenderer();
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTexW, kTexH);
    const Image pic = Picture();
    // RGBA32 means the byte order R, G, B, A on any machine, which is how Picture fills its
    // pixels; the pitch is 128 * 4 = 512 bytes.
    SDL_UpdateTexture(tex, nullptr, pic.pixels.data(), kTexW * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    const auto placements = Placements();
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, 49, 77, 121, 255);
        SDL_RenderClear(r);
        for (const Placement& p : placements) {
            // Rotates counter-clockwise with y up. At 90 degrees c = 0 and s = 1, so the corner
            // (hw, -hh) goes to (hh, hw), drawn at (p.x + hh, p.y - hw).
            const float rad = p.degrees * 3.14159265f / 180.0f, c = std::cos(rad), s = std::sin(rad);
            const float hw = kTexW / 2.0f * p.sx, hh = kTexH / 2.0f * p.sy;
            const float corner[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
            // Corners 0 and 1 are the bottom edge while row 0 of the picture is its top, hence v =
            // 1 for them.
            const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            SDL_Vertex v[4];
            for (int k = 0; k < 4; ++k) {
                // y up in the picture, y down on the target
                const float x = corner[k][0] * c - corner[k][1] * s, y = corner[k][0] * s + corner[k][1] * c;
                v[k] = {{p.x + x, p.y - y}, {255, 255, 255, 255}, {uv[k][0], uv[k][1]}};
            }
            SDL_RenderGeometry(r, tex, v, 4, idx, 6);
        }
        Sync(r, target);
    }
    // Both textures belong to the renderer, so they go before `w` is destroyed at the end of the
    // function and takes the device with it.
    SDL_DestroyTexture(tex);
    SDL_DestroyTexture(target);
    state.SetLabel(w.device->rendererName());
}

// Traversal, sorting, matrices and command recording; nothing rasterised
// (a headless frame nobody reads).
void FrameCpuOnly(benchmark::State& state) {
    World w(false);
    if (!w.rs) {
        state.SkipWithError("no render device");
        return;
    }
    // No Flush or Sync here, unlike OurRenderer: either would bring the raster cost into the
    // figure.
    for (auto _ : state) w.rs->DrawFrame();
    state.SetLabel(std::to_string(w.rs->lastFrame().renderables) + " sprites");
}

// The last argument is `software`. Wall time is used because raster work done by the GPU or other
// threads would be missing from this thread's CPU time.
BENCHMARK_CAPTURE(OurRenderer, Accelerated, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PlainSdlGeometry, Accelerated, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(OurRenderer, Software, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PlainSdlGeometry, Software, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FrameCpuOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
