// The "Game" scene as a player runs it, each figure next to its yardstick
// measured in the same process:
// - a whole frame (update, layout, drawing, raster) with 94 and 1,000 flowers
//   on the stage, against a plain loop of SDL_RenderGeometry calls drawing the
//   same quads with the same pictures (recorded from that frame), on both
//   renderers;
// - the main thread's CPU time of a frame: the whole frame up to its draw
//   commands handed to SDL and GL, against plain SDL's same figure (above),
//   and the game's own work alone at 100, 1,000 and 10,000 flowers, against
//   the empty stage;
// - a key press: the frame that handles it draws the new flower;
// - saving a picture: the frames while the encode and write run on their
//   worker, against normal frames; the whole save against libpng's defaults.
// Per-iteration medians are reported as counters (the machine is shared).

#include <png.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <ctime>
#include <fstream>
#include <thread>

#include "bench/GameBenchWorld.h"
#include "engine/core/Resources.h"
#include "engine/core/Json.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "game/launch/SceneLoaderManager.h"
#include "game/editor/BouquetEditor.h"
#include "game/editor/GameController.h"
#include "engine/platform/Platform.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/RecyclingList.h"
#include "engine/render/Camera.h"
#include "game/photo/CameraSupport.h"
#include "game/photo/CollectionFrame.h"
#include "game/photo/LoadImage.h"
#include "game/photo/SaveImage.h"
#include "game/photo/WinFrame.h"
#include "game/photo/PictureSaveJob.h"
#include "game/ui/FrameManager.h"

using namespace gamebench;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of the calling thread (the main thread: llvmpipe's raster threads are not in it).
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Where the atlases' members lie (Sprites/Atlases/Atlases.json): by the
// atlas picture's name (the texture's name), the members' rects from the top-left.
struct AtlasRects {
    struct Member {
        int x, y, w, h;
    };
    std::map<std::string, std::vector<Member>> byAtlas;
    AtlasRects() {
        const auto text = vel::Resources::LoadText("Sprites/Atlases/Atlases");
        vel::Json j;
        if (!text || !vel::ParseJson(*text, j, nullptr) || !j.is_object()) return;
        for (const auto& a : j["atlases"]) {
            const std::string picture = a["picture"].get<std::string>();
            auto& list = byAtlas[picture.substr(picture.rfind('/') + 1)];
            for (const auto& m : a["sprites"])
                list.push_back({m["rect"][0].get<int>(), m["rect"][1].get<int>(), m["rect"][2].get<int>(),
                                m["rect"][3].get<int>()});
        }
    }
};

// The same screen draws as plain SDL calls: one SDL_RenderGeometry per quad.
// With ownPictures, a quad of an atlas draws with its member's own picture
// (as a program without atlases loads it) instead of the atlas; without, it
// draws with the same textures as ours (SDL's renderer then merges the
// consecutive calls of one texture itself).
struct PlainReplay {
    SDL_Renderer* r = nullptr;
    SDL_Texture* target = nullptr;
    std::map<const vel::Texture*, SDL_Texture*> textures;
    std::map<std::pair<const vel::Texture*, int>, SDL_Texture*> memberTextures;
    struct Quad {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        bool clipped;
        SDL_Rect clip;
        std::vector<SDL_Vertex> vertices;  // 3 or 6, a quad as two triangles
    };
    std::vector<Quad> quads;
    size_t pictures = 0;

    SDL_Texture* Upload(const vel::Image& pic) {
        SDL_Texture* tex =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pic.width, pic.height);
        SDL_UpdateTexture(tex, nullptr, pic.pixels.data(), pic.width * 4);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        return tex;
    }

    PlainReplay(RecordingDevice& device, SDL_Renderer* renderer, bool ownPictures) : r(renderer) {
        target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, device.screenWidth(),
                                   device.screenHeight());
        const AtlasRects atlases;
        const SDL_BlendMode pre = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        for (const DrawCall& c : device.calls) {
            SDL_Texture* tex = nullptr;
            const vel::Image* image = nullptr;
            if (c.texture) {
                if (auto img = device.images.find(c.texture); img != device.images.end()) image = &img->second;
                auto found = textures.find(c.texture);
                if (found != textures.end()) {
                    tex = found->second;
                } else if (image) {
                    tex = Upload(*image);
                    textures[c.texture] = tex;
                }
            }
            const auto members =
                c.texture && ownPictures ? atlases.byAtlas.find(c.texture->name()) : atlases.byAtlas.end();
            const SDL_BlendMode mode = c.blend == vel::BlendMode::Alpha           ? SDL_BLENDMODE_BLEND
                                       : c.blend == vel::BlendMode::Premultiplied ? pre
                                       : c.blend == vel::BlendMode::Additive      ? SDL_BLENDMODE_ADD
                                                                                  : SDL_BLENDMODE_NONE;
            const SDL_Rect clip = c.clip ? SDL_Rect{c.clip->x, c.clip->y, c.clip->w, c.clip->h} : SDL_Rect{};
            for (size_t i = 0; i + 3 <= c.indices.size(); i += 6) {
                Quad q{tex, mode, c.clip.has_value(), clip, {}};
                const size_t end = std::min(i + 6, c.indices.size());
                for (size_t k = i; k < end; ++k) {
                    const vel::Vertex& v = c.vertices[size_t(c.indices[k])];
                    q.vertices.push_back({{v.position.x, v.position.y},
                                          {uint8_t(v.color.r * 255), uint8_t(v.color.g * 255), uint8_t(v.color.b * 255),
                                           uint8_t(v.color.a * 255)},
                                          {v.uv.x, v.uv.y}});
                }
                if (members != atlases.byAtlas.end() && image) {
                    // The member under the quad's middle: its own picture, the coordinates moved into it.
                    float cx = 0, cy = 0;
                    for (const SDL_Vertex& v : q.vertices) cx += v.tex_coord.x, cy += v.tex_coord.y;
                    cx = cx / float(q.vertices.size()) * float(image->width);
                    cy = cy / float(q.vertices.size()) * float(image->height);
                    for (size_t m = 0; m < members->second.size(); ++m) {
                        const AtlasRects::Member& mr = members->second[m];
                        if (cx < float(mr.x) || cy < float(mr.y) || cx > float(mr.x + mr.w) || cy > float(mr.y + mr.h))
                            continue;
                        SDL_Texture*& own = memberTextures[{c.texture, int(m)}];
                        if (!own) {
                            vel::Image crop = vel::Image::Blank(mr.w, mr.h, 4);
                            for (int y = 0; y < mr.h; ++y)
                                std::memcpy(crop.At(0, y), image->At(mr.x, mr.y + y), size_t(mr.w) * 4);
                            own = Upload(crop);
                        }
                        q.texture = own;
                        for (SDL_Vertex& v : q.vertices)
                            v.tex_coord = {(v.tex_coord.x * float(image->width) - float(mr.x)) / float(mr.w),
                                           (v.tex_coord.y * float(image->height) - float(mr.y)) / float(mr.h)};
                        break;
                    }
                }
                quads.push_back(std::move(q));
            }
        }
        pictures = textures.size() + memberTextures.size();
    }
    ~PlainReplay() {
        for (auto& [k, t] : textures) SDL_DestroyTexture(t);
        for (auto& [k, t] : memberTextures) SDL_DestroyTexture(t);
        SDL_DestroyTexture(target);
    }
    void Draw() {
        Submit();
        Sync(r, target);
    }
    // The SDL calls, up to handing the last of them to the renderer's back end.
    void Submit() {
        SDL_SetRenderTarget(r, target);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Quad& q : quads) {
            SDL_RenderSetClipRect(r, q.clipped ? &q.clip : nullptr);
            if (q.texture)
                SDL_SetTextureBlendMode(q.texture, q.blend);
            else
                SDL_SetRenderDrawBlendMode(r, q.blend);
            SDL_RenderGeometry(r, q.texture, q.vertices.data(), int(q.vertices.size()), nullptr, 0);
        }
        SDL_RenderFlush(r);
    }
};

// Our whole frame and the plain SDL loop, alternated in one run so that both
// see the same load; the figures are ratios of the medians, of wall time
// (raster included) and of the main thread's CPU time.
void GameFrame(benchmark::State& state, bool software, bool captureCamera) {
    GameWorld w(software);
    if (!w.rs) return state.SkipWithError("no render device");
    w.Type(int(state.range(0)));
    // The stage's capture camera draws the whole stage again into its own
    // target every frame; the variant without it shows what that costs.
    if (!captureCamera && GameController::HasInstance())
        if (auto* capture = GameController::Instance()->CameraSupport())
            if (vel::Camera* cam = capture->Camera()) cam->SetEnabled(false);
    SDL_Renderer* r = w.device->sdl().sdlRenderer();
    SDL_Texture* probe = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
    w.device->recording = true;
    w.engine->Step();
    w.device->recording = false;
    const size_t draws = w.device->calls.size();
    const int batches = w.rs->lastFrame().batches;
    PlainReplay plain(*w.device, r, true), plainAtlas(*w.device, r, false);
    std::vector<double> ours, ref, gameCpu, oursCpu, plainCpu, plainAtlasCpu;
    for (auto _ : state) {
        const double c0 = ThreadCpuMs();
        auto t0 = Clock::now();
        w.engine->Step();
        const double c1 = ThreadCpuMs();
        w.device->sdl().Flush();
        Sync(r, probe);
        const double c2 = ThreadCpuMs();
        auto t1 = Clock::now();
        plain.Draw();
        const double c3 = ThreadCpuMs();
        auto t2 = Clock::now();
        plainAtlas.Draw();
        plainAtlasCpu.push_back(ThreadCpuMs() - c3);
        ours.push_back(Ms(t1 - t0));
        ref.push_back(Ms(t2 - t1));
        gameCpu.push_back(c1 - c0);
        oursCpu.push_back(c2 - c0);
        plainCpu.push_back(c3 - c2);
    }
    SDL_DestroyTexture(probe);
    state.counters["objects"] = w.objects();
    state.counters["ours_ms"] = Median(ours);
    state.counters["plain_sdl_ms"] = Median(ref);
    state.counters["ratio"] = Median(ref) > 0 ? Median(ours) / Median(ref) : 0;
    // Main-thread CPU: the game's own work (the step records commands), the
    // whole frame (plus handing them to SDL and GL and waiting for the
    // picture), and plain SDL's same figure (its calls and the wait), each
    // picture its own texture.
    state.counters["game_cpu_ms"] = Median(gameCpu);
    state.counters["frame_cpu_ms"] = Median(oursCpu);
    state.counters["plain_cpu_ms"] = Median(plainCpu);
    state.counters["cpu_ratio"] = Median(plainCpu) > 0 ? Median(oursCpu) / Median(plainCpu) : 0;
    state.counters["game_cpu_ratio"] = Median(plainCpu) > 0 ? Median(gameCpu) / Median(plainCpu) : 0;
    // Plain SDL given our atlases' textures: its own merging of same-texture calls.
    state.counters["plain_atlas_cpu_ms"] = Median(plainAtlasCpu);
    state.counters["plain_pictures"] = double(plain.pictures);
    state.counters["our_batches"] = double(batches);   // geometry calls, render targets included
    state.counters["our_draw_lists"] = double(draws);  // triangle lists handed to the device for the screen
    state.counters["plain_calls"] = double(plain.quads.size());
    state.counters["offscreen_draws"] = double(w.device->offscreenCalls);
    state.counters["offscreen_triangles"] = double(w.device->offscreenIndices / 3);
    state.counters["targets"] = double(w.device->targets);
    state.SetLabel(w.device->rendererName());
}

// The game's own work a frame (update, layout, sorting, matrices, recording
// the draw commands) as main-thread CPU time: a headless frame that nobody
// reads is neither handed to SDL nor rasterised. The yardstick is the same
// frame with no flowers; wall time is given beside it.
void GameFrameCpu(benchmark::State& state) {
    GameWorld w(false, false);
    if (!w.rs) return state.SkipWithError("no render device");
    std::vector<double> empty, emptyWall;
    for (int i = 0; i < 60; ++i) {
        auto t0 = Clock::now();
        const double c0 = ThreadCpuMs();
        w.engine->Step();
        empty.push_back(ThreadCpuMs() - c0);
        emptyWall.push_back(Ms(Clock::now() - t0));
    }
    w.Type(int(state.range(0)));
    std::vector<double> ours, oursWall;
    for (auto _ : state) {
        auto t0 = Clock::now();
        const double c0 = ThreadCpuMs();
        w.engine->Step();
        ours.push_back(ThreadCpuMs() - c0);
        oursWall.push_back(Ms(Clock::now() - t0));
    }
    state.counters["objects"] = w.objects();
    state.counters["own_cpu_ms"] = Median(ours);
    state.counters["own_wall_ms"] = Median(oursWall);
    state.counters["empty_stage_cpu_ms"] = Median(empty);
    state.counters["empty_stage_wall_ms"] = Median(emptyWall);
    state.counters["us_per_object"] = w.objects() ? 1000.0 * (Median(ours) - Median(empty)) / w.objects() : 0;
    state.counters["renderables"] = w.rs->lastFrame().renderables;
}

// The bouquet as a value at 100 and 1,000 flowers: capturing it from the
// editor (done after each edit for the undo history), its JSON text (the
// draft, at most once a second), and an undo plus a redo (each rebuilds
// the stage from a snapshot).
void BouquetSnapshot(benchmark::State& state) {
    GameWorld w(false, false);
    if (!w.rs) return state.SkipWithError("no render device");
    w.Type(int(state.range(0)));
    GameController* game = GameController::Instance();
    if (!game) return state.SkipWithError("no game screen");
    std::vector<double> capture, json, undoRedo;
    size_t bytes = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        const Bouquet b = BouquetEditor::Capture(*game);
        capture.push_back(Ms(Clock::now() - t0));
        t0 = Clock::now();
        const std::string text = b.ToJson();
        json.push_back(Ms(Clock::now() - t0));
        bytes = text.size();
        t0 = Clock::now();
        game->Undo();
        game->Redo();
        undoRedo.push_back(Ms(Clock::now() - t0));
        w.engine->Step();
    }
    state.counters["objects"] = w.objects();
    state.counters["capture_ms"] = Median(capture);
    state.counters["json_ms"] = Median(json);
    state.counters["json_bytes"] = double(bytes);
    state.counters["undo_and_redo_ms"] = Median(undoRedo);
}

// A press on a flower key: the frame that takes the release (a button
// clicks on release) must already draw the new flower. Measured 20 times,
// each press undone before the next.
void KeyPressToFlower(benchmark::State& state) {
    GameWorld w(false);
    if (!w.rs) return state.SkipWithError("no render device");
    vel::Node* keyNode = vel::SceneDump::FindActive(*w.engine, "KeyButton_Q");
    if (!keyNode) return state.SkipWithError("no key KeyButton_Q on the screen");
    const auto centre = vel::SceneDump::ScreenCentre(*keyNode);
    auto* key = keyNode->GetComponent<KeyboardButtonController>();
    if (!centre || !key || !key->sprite) return state.SkipWithError("key not shown");
    const vel::Texture* flower = key->sprite->texture().get();
    int late = 0, presses = 0;
    std::vector<double> pressFrame, normalFrame;
    w.device->recording = true;
    for (auto _ : state) {
        auto t0 = Clock::now();
        w.engine->Step();
        normalFrame.push_back(Ms(Clock::now() - t0));
        vel::Input::Get().PointerDown(*centre);
        w.engine->Step();
        const int before = w.objects();
        vel::Input::Get().PointerUp(*centre);
        t0 = Clock::now();
        w.engine->Step();
        pressFrame.push_back(Ms(Clock::now() - t0));
        const bool added = w.objects() == before + 1;
        const bool drawn = std::any_of(w.device->calls.begin(), w.device->calls.end(),
                                       [&](const DrawCall& c) { return c.texture == flower; });
        ++presses;
        if (!added || !drawn) ++late;
        state.PauseTiming();
        GameController::Instance()->DeleteLastLetter();
        w.Run(3);
        state.ResumeTiming();
    }
    w.device->recording = false;
    state.counters["presses"] = presses;
    state.counters["not_drawn_in_press_frame"] = late;
    state.counters["press_frame_ms"] = Median(pressFrame);
    state.counters["normal_frame_ms"] = Median(normalFrame);
}

// Typing into a long message: the last 40 keys up to `range` characters,
// each key (its letter, flower and strip tab, the message box's text) with
// the frame that shows it, against the frame before it without a key.
void TypingPerKey(benchmark::State& state) {
    constexpr int kMeasured = 40;
    const int length = int(state.range(0));
    std::vector<double> keyFrame, plainFrame;
    int typed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameWorld w(false, false);
        if (!w.rs || w.keys.empty()) return state.SkipWithError("no keyboard");
        w.Type(length - kMeasured);
        state.ResumeTiming();
        for (int i = 0; i < kMeasured; ++i) {
            auto t0 = Clock::now();
            w.engine->Step();
            plainFrame.push_back(Ms(Clock::now() - t0));
            t0 = Clock::now();
            w.keys[size_t(i) % w.keys.size()]->AddLetter();
            w.engine->Step();
            keyFrame.push_back(Ms(Clock::now() - t0));
        }
        typed = GameController::HasInstance() ? GameController::Instance()->MessageLength() : 0;
    }
    state.counters["characters"] = typed;
    state.counters["key_frame_ms"] = Median(keyFrame);
    state.counters["frame_without_key_ms"] = Median(plainFrame);
    state.counters["work_a_key_ms"] = Median(keyFrame) - Median(plainFrame);
}

void WriteRow(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
void NoFlush(png_structp) {}

// libpng with nothing set but the header: its default zlib level and filters.
std::vector<uint8_t> LibpngDefault(const vel::Image& img) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, WriteRow, NoFlush);
    png_set_IHDR(png, info, png_uint_32(img.width), png_uint_32(img.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < img.height; ++y)
        png_write_row(png, const_cast<png_bytep>(img.pixels.data() + size_t(y) * size_t(img.width) * 3));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The process's peak resident memory so far (VmHWM), in MB.
double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The sharp picture (the picture-size setting, 94 flowers on the stage): at
// k times the screen the stage is drawn again into a k-times target on the
// main thread and read back (what the press costs the frame), then encoded
// and written on the worker as every save. Reported per k: the main thread's
// part, the worker's part, the file, and the rise of the process's peak
// resident memory over the 1x run (run in the order 1, 2, 3).
void SharpPicture(benchmark::State& state) {
    static double peakAt1x = 0;
    const int k = static_cast<int>(state.range(0));
    GameWorld w(false);
    if (!w.rs) return state.SkipWithError("no render device");
    w.Type(94);
    w.engine->Step();
    vel::Camera* camera = vel::Camera::Main();
    if (!camera) return state.SkipWithError("no main camera");
    auto& gallery = vel::platform::Platform::Get().gallery();
    vel::RenderDevice& device = w.rs->device();
    std::vector<double> main, worker;
    size_t bytes = 0;
    int saves = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        vel::Image picture;
        if (k == 1) {
            picture = w.rs->Screenshot();
        } else {
            auto large = device.CreateRenderTexture(device.screenWidth() * k, device.screenHeight() * k,
                                                    CameraSupport::ChooseColorFormat(device),
                                                    CameraSupport::ChooseDepthFormat(device));
            picture = w.rs->DrawCameraInto(*camera, large);
        }
        const auto t1 = Clock::now();
        PictureSaveJob job(gallery, std::move(picture), "Velumbra", "sharp_" + std::to_string(saves++) + ".png");
        job.Wait();
        const auto t2 = Clock::now();
        main.push_back(Ms(t1 - t0));
        worker.push_back(Ms(t2 - t1));
        std::error_code ec;
        if (job.ok()) bytes = fs::file_size(job.path(), ec);
    }
    if (k == 1) peakAt1x = PeakResidentMb();
    std::sort(main.begin(), main.end());
    std::sort(worker.begin(), worker.end());
    state.counters["main_ms"] = main[main.size() / 2];
    state.counters["worker_ms"] = worker[worker.size() / 2];
    state.counters["file_KB"] = double(bytes) / 1024.0;
    state.counters["peak_MB"] = PeakResidentMb();
    state.counters["peak_rise_MB"] = PeakResidentMb() - peakAt1x;
}

// Saving the bouquet (94 flowers on the stage) as the result screen does:
// the capture frame draws and reads the picture back and hands it to a
// PictureSaveJob (at most two encoder threads at low priority), then frames
// go on while it encodes and writes. Reported: the median of the save's
// frames (the capture frame and every frame until the file is written)
// against the median normal frame, both rasterised as a window shows them;
// the whole save (read-back, our encode, file write) on this thread against
// libpng's defaults encoding and writing the same picture, with the
// encoder's threads and with one. Arg 0 is the save as it was before, for
// comparison in the same run: read back as RGB on the main thread, encoded
// by every core (at most eight) at normal priority.
void SavePicture(benchmark::State& state) {
    const bool before = state.range(0) == 0;
    GameWorld w(false);
    if (!w.rs) return state.SkipWithError("no render device");
    w.Type(94);
    SDL_Renderer* r = w.device->sdl().sdlRenderer();
    SDL_Texture* probe = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
    auto frame = [&] {
        const auto t0 = Clock::now();
        w.engine->Step();
        w.device->sdl().Flush();
        Sync(r, probe);
        return Ms(Clock::now() - t0);
    };
    auto& gallery = vel::platform::Platform::Get().gallery();
    std::vector<double> normal, saveFrames, capture, whole, oneThread, reference;
    double worstDuring = 0;
    size_t ourBytes = 0, refBytes = 0, oneThreadBytes = 0;
    int saves = 0, during = 0;
    const fs::path refFile = w.dataDir / "libpng.png", ourFile = w.dataDir / "ours.png";
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) normal.push_back(frame());
        // The capture frame: drawn, read back, handed to the worker.
        auto t0 = Clock::now();
        w.engine->Step();
        const std::string name = "bench_" + std::to_string(saves++) + ".png";
        std::unique_ptr<PictureSaveJob> job;
        std::atomic<bool> plainDone{false};
        std::thread plain;
        if (before) {
            plain = std::thread([&gallery, &plainDone, name, shot = w.rs->device().ReadPixels(nullptr)] {
                gallery.StoreImage(shot, "Velumbra", name);
                plainDone = true;
            });
        } else {
            job = std::make_unique<PictureSaveJob>(gallery, w.rs->device().ReadPixelsForEncoding(nullptr), "Velumbra",
                                                   name);
        }
        auto saving = [&] { return before ? !plainDone.load() : !job->done(); };
        w.device->sdl().Flush();
        Sync(r, probe);
        capture.push_back(Ms(Clock::now() - t0));
        saveFrames.push_back(capture.back());
        while (saving()) {
            saveFrames.push_back(frame());
            worstDuring = std::max(worstDuring, saveFrames.back());
            ++during;
        }
        if (plain.joinable()) plain.join();
        // The whole save on this thread, then libpng on the same picture.
        auto encodeAndWrite = [&](int threads, const fs::path& file) {
            const vel::Image again = w.rs->Screenshot();
            vel::PngOptions options;
            options.threads = threads;
            const auto bytes = vel::ImageFile::EncodePng(again, options);
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            return bytes.size();
        };
        t0 = Clock::now();
        ourBytes = encodeAndWrite(0, ourFile);
        auto t1 = Clock::now();
        oneThreadBytes = encodeAndWrite(1, ourFile);
        auto t2 = Clock::now();
        const vel::Image again = w.rs->Screenshot();
        const auto ref = LibpngDefault(again);
        {
            std::ofstream(refFile, std::ios::binary)
                .write(reinterpret_cast<const char*>(ref.data()), std::streamsize(ref.size()));
        }
        auto t3 = Clock::now();
        whole.push_back(Ms(t1 - t0));
        oneThread.push_back(Ms(t2 - t1));
        reference.push_back(Ms(t3 - t2));
        refBytes = ref.size();
    }
    SDL_DestroyTexture(probe);
    state.counters["normal_frame_ms"] = Median(normal);
    state.counters["capture_frame_ms"] = Median(capture);
    state.counters["save_frame_median_ms"] = Median(saveFrames);
    state.counters["frames_during_save"] = double(during) / double(std::max<size_t>(1, capture.size()));
    state.counters["longest_frame_during_save_ms"] = worstDuring;
    state.counters["frame_ratio"] = Median(normal) > 0 ? Median(saveFrames) / Median(normal) : 0;
    state.counters["capture_ratio"] = Median(normal) > 0 ? Median(capture) / Median(normal) : 0;
    state.counters["save_ms"] = Median(whole);
    state.counters["save_1_thread_ms"] = Median(oneThread);
    state.counters["libpng_ms"] = Median(reference);
    state.counters["time_ratio"] = Median(reference) > 0 ? Median(whole) / Median(reference) : 0;
    state.counters["time_ratio_1_thread"] = Median(reference) > 0 ? Median(oneThread) / Median(reference) : 0;
    state.counters["bytes"] = double(ourBytes);
    state.counters["bytes_1_thread"] = double(oneThreadBytes);
    state.counters["libpng_bytes"] = double(refBytes);
    state.counters["size_ratio"] = refBytes ? double(ourBytes) / double(refBytes) : 0;
}

// Texture memory: the pictures alive on the device (RGBA bytes) when "Game"
// has just opened and after the 94 characters, against every generated
// picture of the assets decoded at once.
void TextureMemory(benchmark::State& state) {
    size_t allBytes = 0;
    int allPictures = 0;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(AssetsDir(), ec)) {
        if (e.path().extension() != ".png") continue;
        std::ifstream in(e.path(), std::ios::binary);
        uint8_t head[24] = {};
        in.read(reinterpret_cast<char*>(head), 24);
        const auto be = [&](int at) {
            return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3];
        };
        allBytes += size_t(be(16)) * size_t(be(20)) * 4;
        ++allPictures;
    }
    std::pair<int, size_t> opened, typed;
    for (auto _ : state) {
        GameWorld w(false, false);
        if (!w.rs) return state.SkipWithError("no render device");
        opened = w.device->LiveTextures();
        w.Type(94);
        typed = w.device->LiveTextures();
    }
    const double MiB = 1024.0 * 1024.0;
    state.counters["assets_pictures"] = allPictures;
    state.counters["assets_decoded_MiB"] = double(allBytes) / MiB;
    state.counters["game_open_textures"] = opened.first;
    state.counters["game_open_MiB"] = double(opened.second) / MiB;
    state.counters["after_94_textures"] = typed.first;
    state.counters["after_94_MiB"] = double(typed.second) / MiB;
    state.counters["ratio_to_all_assets"] = allBytes ? double(typed.second) / double(allBytes) : 0;
}

// Launch to "Home" on a second launch (a first one chose the language and
// went through the intro). The designed time is what the fixed clock takes
// (loading phases and fades, frames costing nothing); the measured one runs
// on the wall clock, frames as fast as they go.
void LaunchToHome(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("velumbra-bench-launch-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(folder, ec);
    auto home = [](GameWorld& w) {
        const SceneLoaderManager* loader = SceneLoaderManager::HasInstance() ? SceneLoaderManager::Instance() : nullptr;
        return w.activeScene() == "Home" && (!loader || !loader->IsLoading());
    };
    {
        GameWorld first({.scene = "Logo", .folder = folder, .settleFrames = 0});
        if (!first.rs) return state.SkipWithError("no render device");
        const auto script = vel::Script::Parse(
            "wait 6.5\ntapnode Continent_2\nwait 15\ntapnode btn_Select\nwait 1.5\ntapnode btn_Next\n"
            "wait 1.5\ntapnode btn_Start\nwait 3\n");
        vel::ScriptRunner runner(*first.engine);
        if (!script || !runner.Run(*script).ok || first.activeScene() != "Home")
            return state.SkipWithError("the first launch did not reach Home");
    }
    double designed = 0;
    {
        GameWorld fixed({.scene = "Logo", .folder = folder, .settleFrames = 0});
        int frames = 0;
        while (!home(fixed) && frames < 60 * 30) fixed.engine->Step(), ++frames;
        designed = frames / 60.0;
    }
    std::vector<double> measured;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        GameWorld real({.scene = "Logo", .realTime = true, .folder = folder, .settleFrames = 0});
        while (!home(real) && Ms(Clock::now() - t0) < 30000) real.engine->Step();
        measured.push_back(Ms(Clock::now() - t0) / 1000.0);
    }
    fs::remove_all(folder, ec);
    state.counters["designed_s"] = designed;
    state.counters["measured_s"] = Median(measured);
    state.counters["over_designed_s"] = Median(measured) - designed;
    state.counters["ratio"] = designed > 0 ? Median(measured) / designed : 0;
}

// Resident memory of this process now (MiB), from /proc.
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// A visit to Game: 94 flowers typed, the screen saved as "bouquet_0.png" in
// the album, then back on Home.
fs::path SaveOneBouquet(GameWorld& w, const fs::path& album) {
    w.engine->scenes().Load("Game");
    w.Run(60);
    w.FindKeys();
    w.Type(94);
    w.Run(2);
    const fs::path first = album / "bouquet_0.png";
    vel::ImageFile::SavePng(w.rs->Screenshot(), first);
    w.engine->scenes().Load("Home");
    w.Run(120);
    return first;
}

// The same file under the names "bouquet_1.png" .. "bouquet_<n-1>.png".
void LinkUnderNames(const fs::path& first, const fs::path& album, int n) {
    std::error_code ec;
    for (int i = 1; i < n; ++i) fs::create_hard_link(first, album / ("bouquet_" + std::to_string(i) + ".png"), ec);
}

// The collection browser over 1,000 saved 1080x1920 pictures (one bouquet's
// file linked under 1,000 names), scrolled from the top to the end and back
// two rows a frame, then left until every load has ended. Against the same
// browser open on the empty album: resident memory, the CPU of scrolling
// frames, and decodes per picture (the browser counts the loads it starts).
void CollectionBrowse(benchmark::State& state) {
    const int pictures = int(state.range(0));
    GameWorld w({.keepImages = false, .scene = "Home"});
    if (!w.rs || !FrameManager::HasInstance()) return state.SkipWithError("no Home screen");
    CollectionFrame* frame = FrameManager::Instance()->GetFrame<CollectionFrame>();
    if (!frame) return state.SkipWithError("no collection browser");
    const fs::path album = vel::platform::Platform::Get().gallery().AlbumPath(CollectionFrame::kAlbum);
    std::error_code ec;
    fs::create_directories(album, ec);

    frame->Show();
    w.Run(120);
    const double emptyRss = ResidentMiB();
    std::vector<double> emptyFrames;
    for (int i = 0; i < 60; ++i) {
        const auto t0 = Clock::now();
        w.engine->Step();
        emptyFrames.push_back(Ms(Clock::now() - t0));
    }
    frame->Hide(nullptr, true);
    w.Run(30);

    // One real save, linked under every name.
    LinkUnderNames(SaveOneBouquet(w, album), album, pictures);
    frame = FrameManager::Instance()->GetFrame<CollectionFrame>();
    if (!frame) return state.SkipWithError("no collection browser after the reload");

    std::vector<double> scrollFrames, scrollCpu;
    double peakRss = 0;
    int shownPictures = 0;
    for (auto _ : state) {
        frame->Show();
        w.Run(60);
        shownPictures = int(frame->lstPathImage.size());
        vel::ui::RecyclingList* list = frame->myScroller.Get();
        if (!list) return state.SkipWithError("no list");
        const float end = list->maxScrollPosition();
        const int steps = std::max(1, int(end / 600.0f));  // about two rows a frame
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i <= steps; ++i) {
                const float at = end * float(pass == 0 ? i : steps - i) / float(steps);
                list->SetScrollPosition(at);
                const double c0 = ThreadCpuMs();
                const auto t0 = Clock::now();
                w.engine->Step();
                scrollFrames.push_back(Ms(Clock::now() - t0));
                scrollCpu.push_back(ThreadCpuMs() - c0);
                peakRss = std::max(peakRss, ResidentMiB());
            }
        // The loads still queued end on the worker threads: ten seconds of frames.
        const auto settle = Clock::now();
        for (int i = 0; Ms(Clock::now() - settle) < 10000; ++i) {
            w.engine->Step();
            if (i % 30 == 0) peakRss = std::max(peakRss, ResidentMiB());
        }
    }
    const double decodes = frame->decodesStarted();
    std::sort(scrollFrames.begin(), scrollFrames.end());
    state.counters["pictures"] = shownPictures;
    state.counters["empty_browser_MiB"] = emptyRss;
    state.counters["peak_MiB"] = peakRss;
    state.counters["over_empty_MiB"] = peakRss - emptyRss;
    state.counters["empty_frame_ms"] = Median(emptyFrames);
    state.counters["scroll_frame_median_ms"] = Median(scrollFrames);
    state.counters["scroll_frame_max_ms"] = scrollFrames.empty() ? 0 : scrollFrames.back();
    state.counters["decodes_per_picture"] = shownPictures ? decodes / shownPictures : 0;
    std::sort(scrollCpu.begin(), scrollCpu.end());
    state.counters["scroll_cpu_median_ms"] = Median(scrollCpu);
    state.counters["scroll_cpu_max_ms"] = scrollCpu.empty() ? 0 : scrollCpu.back();
    fs::remove_all(album, ec);
}

// Home's collection popup over `range` recorded pictures (one real save
// linked under that many names and recorded, as the album's pictures are
// at start), scrolled from the top to the end and back two rows a frame,
// then left until every load has ended. Against the same popup open with
// no picture, after the same visit to Game: resident memory, the frame that opens it, the scrolling
// frames (wall time of the frame, headless: nothing rasterised), and reads
// per picture. Memory and frame time should not grow with the pictures.
void CollectionPopup(benchmark::State& state) {
    const int pictures = int(state.range(0));
    GameWorld w({.keepImages = false, .scene = "Home"});
    if (!w.rs || !SaveImage::HasInstance()) return state.SkipWithError("no Home screen or no picture record");
    const fs::path album = vel::platform::Platform::Get().gallery().AlbumPath(WinFrame::kAlbum);
    std::error_code ec;
    fs::remove_all(album, ec);
    fs::create_directories(album, ec);
    SaveImage::Instance()->stringList.clear();
    SaveImage::Instance()->stringBg.clear();

    auto open = [&w] {
        const auto t0 = Clock::now();
        LoadImage* box = LoadImage::Setup();
        if (box) box->Show();
        w.engine->Step();
        return std::make_pair(box, Ms(Clock::now() - t0));
    };
    // One real save (a visit to Game first, as a player's), back on Home.
    const fs::path first = SaveOneBouquet(w, album);

    // The reference: the same popup with nothing recorded, after that visit.
    auto [emptyBox, emptyOpenMs] = open();
    if (!emptyBox) return state.SkipWithError("no collection popup");
    w.Run(120);
    const double emptyRss = ResidentMiB();
    std::vector<double> emptyFrames;
    for (int i = 0; i < 60; ++i) {
        const auto t0 = Clock::now();
        w.engine->Step();
        emptyFrames.push_back(Ms(Clock::now() - t0));
    }
    emptyBox->Close();
    w.Run(30);

    // That save linked under every name and recorded; the popup is built again on the next visit.
    LinkUnderNames(first, album, pictures);
    SaveImage::Instance()->CompleteFromAlbum(album);
    w.engine->scenes().Load("Home");
    w.Run(120);

    std::vector<double> scrollFrames, scrollCpu, openFrames;
    double peakRss = 0;
    int recorded = 0, reads = 0;
    for (auto _ : state) {
        auto [box, openMs] = open();
        if (!box || !box->list) return state.SkipWithError("no collection popup after the reload");
        openFrames.push_back(openMs);
        w.Run(60);
        recorded = int(box->entries().size());
        vel::ui::RecyclingList* list = box->list.Get();
        const float end = list->maxScrollPosition();
        const int steps = std::max(1, int(end / (2 * (box->rowHeight + list->spacing))));
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i <= steps; ++i) {
                list->SetScrollPosition(end * float(pass == 0 ? i : steps - i) / float(steps));
                const double c0 = ThreadCpuMs();
                const auto t0 = Clock::now();
                w.engine->Step();
                scrollFrames.push_back(Ms(Clock::now() - t0));
                scrollCpu.push_back(ThreadCpuMs() - c0);
                peakRss = std::max(peakRss, ResidentMiB());
            }
        const auto settle = Clock::now();
        for (int i = 0; Ms(Clock::now() - settle) < 10000 && box->PendingLoads() > 0; ++i) {
            w.engine->Step();
            if (i % 30 == 0) peakRss = std::max(peakRss, ResidentMiB());
        }
        reads = box->pictures.decodesStarted();
        box->Close();
        w.Run(30);
    }
    std::sort(scrollFrames.begin(), scrollFrames.end());
    state.counters["pictures"] = recorded;
    state.counters["empty_popup_MiB"] = emptyRss;
    state.counters["peak_MiB"] = peakRss;
    state.counters["over_empty_MiB"] = peakRss - emptyRss;
    state.counters["empty_open_ms"] = emptyOpenMs;
    state.counters["open_ms"] = Median(openFrames);
    state.counters["empty_frame_ms"] = Median(emptyFrames);
    state.counters["scroll_frame_median_ms"] = Median(scrollFrames);
    state.counters["scroll_frame_max_ms"] = scrollFrames.empty() ? 0 : scrollFrames.back();
    state.counters["reads_per_picture"] = recorded ? double(reads) / recorded : 0;
    std::sort(scrollCpu.begin(), scrollCpu.end());
    state.counters["scroll_cpu_median_ms"] = Median(scrollCpu);
    state.counters["scroll_cpu_max_ms"] = scrollCpu.empty() ? 0 : scrollCpu.back();
    fs::remove_all(album, ec);
}
}  // namespace

BENCHMARK_CAPTURE(GameFrame, Accelerated, false, true)
    ->Arg(94)
    ->Arg(1000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(GameFrame, Software, true, true)
    ->Arg(94)
    ->Arg(1000)
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(GameFrameCpu)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(TypingPerKey)->Arg(100)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BouquetSnapshot)->Arg(100)->Arg(1000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(KeyPressToFlower)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(TextureMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LaunchToHome)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CollectionBrowse)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CollectionPopup)->Arg(300)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SavePicture)->Arg(0)->Arg(1)->Iterations(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SharpPicture)->Arg(1)->Arg(2)->Arg(3)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
