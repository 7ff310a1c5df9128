#pragma once
// The whole game in a benchmark: the engine and services as the program
// builds them (headless SDL device, null audio, desktop platform, every game
// scene), with the "Game" scene loaded and flowers typed on its keyboard.
//
// The drawing device is wrapped in a recorder that keeps a copy of every
// picture uploaded and, while asked, every triangle list drawn into the
// screen, so a benchmark can replay the same quads with plain SDL calls.

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/PlatformSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/automation/CommandLine.h"
#include "engine/automation/SceneDump.h"
#include "engine/core/SimulationHooks.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "game/editor/GameController.h"
#include "game/editor/KeyboardButtonController.h"
#include "game/scenes/GameScenes.h"

namespace gamebench {

namespace fs = std::filesystem;

inline fs::path AssetsDir() {
    if (const char* env = std::getenv("VELUMBRA_ASSETS"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
            if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
    return fs::current_path() / "assets";
}

// One recorded draw into the screen.
struct DrawCall {
    const vel::Texture* texture = nullptr;
    std::vector<vel::Vertex> vertices;
    std::vector<int> indices;
    vel::BlendMode blend = vel::BlendMode::Alpha;
    std::optional<vel::RectI> clip;
};

// Forwards everything to the SDL device; remembers pictures and screen draws.
class RecordingDevice : public vel::RenderDevice {
  public:
    explicit RecordingDevice(std::unique_ptr<vel::SdlRenderDevice> inner) : inner_(std::move(inner)) {}

    vel::SdlRenderDevice& sdl() { return *inner_; }
    bool recording = false;
    std::vector<DrawCall> calls;                       // screen draws while recording
    std::map<const vel::Texture*, vel::Image> images;  // the pixels of every picture uploaded

    int screenWidth() const override { return inner_->screenWidth(); }
    int screenHeight() const override { return inner_->screenHeight(); }
    std::string rendererName() const override { return inner_->rendererName(); }
    int maxTextureSize() const override { return inner_->maxTextureSize(); }
    void BeginFrame() override {
        if (recording) calls.clear();
        inner_->BeginFrame();
    }
    std::shared_ptr<vel::Texture> CreateTexture(const vel::Image& rgba, const std::string& name) override {
        auto t = inner_->CreateTexture(rgba, name);
        if (t && keepImages) images[t.get()] = rgba;
        if (t) uploads.emplace_back(t, size_t(rgba.width) * size_t(rgba.height) * 4);
        return t;
    }
    void UpdateTexture(vel::Texture& texture, const vel::Image& rgba) override {
        if (keepImages) images[&texture] = rgba;
        inner_->UpdateTexture(texture, rgba);
    }
    std::shared_ptr<vel::RenderTexture> CreateRenderTexture(int w, int h, vel::ColorFormat c,
                                                            vel::DepthFormat d) override {
        return inner_->CreateRenderTexture(w, h, c, d);
    }
    bool SupportsColorFormat(vel::ColorFormat f) const override { return inner_->SupportsColorFormat(f); }
    bool SupportsDepthFormat(vel::DepthFormat f) const override { return inner_->SupportsDepthFormat(f); }
    void BeginTarget(vel::RenderTexture* target, std::optional<vel::Color> clear) override {
        onScreen_ = target == nullptr;
        if (recording) ++targets;
        clip_.reset();
        inner_->BeginTarget(target, clear);
    }
    void SetClip(std::optional<vel::RectI> clip) override {
        clip_ = clip;
        inner_->SetClip(clip);
    }
    void DrawTriangles(const vel::Texture* texture, std::span<const vel::Vertex> vertices, std::span<const int> indices,
                       vel::BlendMode blend) override {
        if (recording && !onScreen_) ++offscreenCalls, offscreenIndices += indices.size();
        if (recording && onScreen_)
            calls.push_back(
                {texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, blend, clip_});
        inner_->DrawTriangles(texture, vertices, indices, blend);
    }
    int batchesThisFrame() const override { return inner_->batchesThisFrame(); }
    vel::Image ReadPixels(vel::RenderTexture* target) override { return inner_->ReadPixels(target); }
    vel::CapturedPicture ReadPixelsForEncoding(vel::RenderTexture* target) override {
        return inner_->ReadPixelsForEncoding(target);
    }
    void Present() override { inner_->Present(); }

    bool keepImages = true;
    size_t offscreenCalls = 0, offscreenIndices = 0;  // draws into render targets while recording
    int targets = 0;                                  // BeginTarget calls while recording
    // Every picture uploaded, to tell the ones still alive and their bytes (RGBA).
    std::vector<std::pair<std::weak_ptr<vel::Texture>, size_t>> uploads;
    std::pair<int, size_t> LiveTextures() const {
        int count = 0;
        size_t bytes = 0;
        for (const auto& [t, b] : uploads)
            if (!t.expired()) ++count, bytes += b;
        return {count, bytes};
    }

  private:
    std::unique_ptr<vel::SdlRenderDevice> inner_;
    bool onScreen_ = true;
    std::optional<vel::RectI> clip_;
};

// Waits for the rasteriser: reading one pixel of a target does.
inline void Sync(SDL_Renderer* r, SDL_Texture* target) {
    SDL_SetRenderTarget(r, target);
    SDL_Rect one{0, 0, 1, 1};
    uint32_t px = 0;
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    volatile uint32_t keep = px;
    (void)keep;
}

struct GameWorld {
    fs::path dataDir;
    bool ownFolder = true;
    std::unique_ptr<vel::Engine> engine;
    RecordingDevice* device = nullptr;
    vel::RenderSystem* rs = nullptr;
    std::vector<KeyboardButtonController*> keys;  // character keys with a flower picture

    struct Options {
        bool software = false;
        bool keepImages = true;  // copies of uploaded pictures (for the plain SDL replay)
        std::string scene = "Game";
        bool realTime = false;  // the wall clock instead of the fixed 1/60 s step
        fs::path folder;        // empty: a fresh one, removed at the end
        int settleFrames = 60;
    };

    explicit GameWorld(bool software, bool keepImages = true) : GameWorld(Options{software, keepImages}) {}

    explicit GameWorld(const Options& o) {
        ownFolder = o.folder.empty();
        dataDir = ownFolder ? fs::temp_directory_path() / ("velumbra-bench-" + std::to_string(::getpid())) : o.folder;
        std::error_code ec;
        if (ownFolder) fs::remove_all(dataDir, ec);
        fs::create_directories(dataDir / "pictures", ec);
        vel::EngineConfig config;
        config.dataDir = dataDir / "data";
        config.assetsDir = AssetsDir();
        config.realTime = o.realTime;
        engine = std::make_unique<vel::Engine>(config);
        vel::SdlDeviceOptions video;
        video.headless = true;
        video.software = o.software;
        auto sdl = vel::SdlRenderDevice::Create(video);
        if (!sdl) return;
        auto rec = std::make_unique<RecordingDevice>(std::move(sdl));
        rec->keepImages = o.keepImages;
        device = rec.get();
        rs = &engine->SetService(std::make_unique<vel::RenderSystem>(std::move(rec)));
        engine->SetService(std::make_unique<vel::AudioSystem>(*engine, std::make_unique<vel::NullAudioDevice>()));
        engine->SetService(std::make_unique<vel::SimulationHooks>());
        vel::AppOptions options;
        options.headless = true;
        options.dataDir = config.dataDir;
        options.picturesDir = dataDir / "pictures";
        InstallPlatformServices(*engine, options);
        RegisterGameScenes(*engine, options);
        engine->scenes().Load(o.scene);
        Run(o.settleFrames);
        FindKeys();
    }
    ~GameWorld() {
        if (engine) engine->SendAppQuit();  // as the program ends: the game writes its data
        engine.reset();
        std::error_code ec;
        if (ownFolder) fs::remove_all(dataDir, ec);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }

    void FindKeys() {
        keys.clear();
        for (vel::Scene* scene : engine->scenes().loadedScenes())
            for (vel::Node* root : scene->roots())
                for (auto* k : root->GetComponentsInChildren<KeyboardButtonController>(true))
                    if (!k->IsFixedKey() && k->objectData) keys.push_back(k);
    }

    // Types `count` characters, the keyboard's keys in turn, then lets the
    // spawn tweens end. Past the message's limit the flowers are placed
    // without their character (the stage and the strip as typing makes them).
    void Type(int count) {
        if (keys.empty()) return;
        for (int i = 0; i < count; ++i) {
            KeyboardButtonController* key = keys[size_t(i) % keys.size()];
            if (i < GameController::kMaxMessageLength)
                key->AddLetter();
            else
                GameController::Instance()->CreateFlowerObject(key->sprite, key->Letter());
            if (i % 50 == 49) engine->Step();
        }
        Run(90);
    }

    std::string activeScene() const {
        const vel::Scene* s = engine->scenes().activeScene();
        return s ? s->name() : std::string();
    }

    int objects() const {
        return GameController::HasInstance() ? int(GameController::Instance()->listSpawnedObject.size()) : 0;
    }
};

}  // namespace gamebench
