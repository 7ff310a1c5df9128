#include "engine/automation/Application.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/backend/SdlEventPump.h"
#include "engine/backend/SdlMixerAudio.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/stack.h>

#include "engine/automation/SceneDump.h"
#endif

namespace vel {

namespace fs = std::filesystem;

namespace {

fs::path DefaultDataDir() {
#ifdef __EMSCRIPTEN__
    return "/data";  // the page mounts it from the browser's IndexedDB before main runs
#endif
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "velumbra";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/velumbra";
    return fs::current_path() / "velumbra-data";
}

// The preference that keeps the window's size between runs ("540x960").
constexpr const char* kWindowSizeKey = "WindowSize";

fs::path AssetsDir() {
    if (const char* env = std::getenv("VELUMBRA_ASSETS"); env && *env) return env;
    // Found from the program's own place, so any working folder will do: the
    // build tree's <build>/assets above app/, or an installed copy's
    // <prefix>/share/velumbra/assets beside <prefix>/bin.
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
            if (fs::is_directory(dir / "share" / "velumbra" / "assets", ec))
                return dir / "share" / "velumbra" / "assets";
        }
    }
    return fs::current_path() / "assets";
}

#ifdef __EMSCRIPTEN__
// Run never returns in the browser: it hands the frame to the page's loop and
// unwinds to JavaScript, which gives its stack back (every call with a cleanup
// resets the stack pointer on the way out) although the engine and everything
// else Run and main made live there. The page puts the stack pointer back
// below them once main has unwound (web/pre.js), so frames, browser events
// and the page's calls never write over them.
std::function<void()>* gFrame = nullptr;
double gFrames = 0;  // frames run so far, and the time spent in them
double gFrameMs = 0;

// The page's tests read the running scene's dump (the positions of the keys
// they tap) through Module.ccall('velumbra_scene_dump', 'string').
Engine* gRunningEngine = nullptr;
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// Frames run and milliseconds spent in them (the page's figures).
extern "C" EMSCRIPTEN_KEEPALIVE double velumbra_frames() { return gFrames; }
extern "C" EMSCRIPTEN_KEEPALIVE double velumbra_frame_ms() { return gFrameMs; }

// The page was hidden (another app or tab, the tab closing, a reload) or shown
// again: the game pauses at once, as a phone app sent to the background does,
// so it saves before the browser stops running frames. What the pause handed
// to the stored-file writer is in the data folder before this returns: the
// page's copy to IndexedDB, started right after, then carries all of it (the
// writer's file calls run on this thread, so without the wait they would
// land only after the copy had looked at the folder).
extern "C" EMSCRIPTEN_KEEPALIVE void velumbra_page_hidden(int hidden) {
    if (!gRunningEngine) return;
    SdlEventPump::Forward({{AppEvent::Kind::Pause, hidden != 0}}, *gRunningEngine);
    if (hidden) gRunningEngine->FlushWrites();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* velumbra_scene_dump() {
    static std::string dump;
    dump = gRunningEngine ? SceneDump::ToJson(*gRunningEngine) : std::string("{}");
    return dump.c_str();
}
#endif

Application::Application(AppOptions options) : options_(std::move(options)) {}
Application::~Application() = default;

int Application::Run() {
    std::shared_ptr<FileLogSink> fileSink;
    // Explicit, so a sink a set-up adds (the game's console ring) leaves stderr its lines.
    auto stderrSink = std::make_shared<StderrLogSink>();
    Log::AddSink(stderrSink);
    struct SinkGuard {
        std::shared_ptr<LogSink> sink;
        ~SinkGuard() { Log::RemoveSink(sink); }
    } stderrGuard{stderrSink};
    if (!options_.logFile.empty()) {
        fileSink = std::make_shared<FileLogSink>(options_.logFile.string());
        if (!fileSink->IsOpen()) {
            Log::Error("App: cannot open the log file '" + options_.logFile.string() + "'");
            return 1;
        }
        Log::AddSink(fileSink);
    }

    std::optional<Script> script;
    if (!options_.script.empty()) {
        std::error_code readError;
        auto text = ReadFile(options_.script, &readError, read_limit::kScript);
        if (!text) {
            Log::Error("App: cannot read the script '" + options_.script.string() + "' (" + readError.message() + ")");
            return 2;
        }
        std::string error;
        script = Script::Parse(*text, &error);
        if (!script) {
            Log::Error("Script " + options_.script.string() + ": " + error);
            return 2;
        }
    }

    EngineConfig config;
    config.dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    config.assetsDir = AssetsDir();
    config.realTime = !options_.headless;
    config.backgroundWrites = true;
    Engine engine(config);
    // A folder in use by another instance is said (by DataFolder); one that
    // can hold nothing is said here. Either way the game runs on without
    // saving, and nothing already in the folder is written over.
    if (engine.dataFolder().status() == DataFolder::Status::Unusable)
        Log::Error("App: " + engine.dataFolder().problem() + "; the game runs without saving");

    SdlDeviceOptions video;
    video.width = options_.width;
    video.height = options_.height;
    video.headless = options_.headless;
    video.software = options_.softwareRenderer;
    // The window comes back at the size it was left at, in the screen's shape.
    const WindowSize savedWindow = WindowShape::Parse(engine.preferences().GetString(kWindowSizeKey))
                                       .value_or(WindowShape::FitInside({960, 960}, video.width, video.height));
    const WindowSize window = WindowShape::KeepAspect(savedWindow, savedWindow, video.width, video.height);
    video.windowWidth = window.width;
    video.windowHeight = window.height;
    auto device = SdlRenderDevice::Create(video);
    if (!device) {
        Log::Error("App: no drawing device; cannot start");
        return 1;
    }
    SdlRenderDevice* sdl = device.get();
    engine.SetService(std::make_unique<RenderSystem>(std::move(device)));
    Input& input = Input::Get();
    SdlEventPump pump(input, [sdl](Vec2 windowPx, uint32_t) { return sdl->letterbox().WindowToScreenPoint(windowPx); });
    engine.SetService(std::make_unique<AudioSystem>(engine, CreateAudioDevice(options_.headless)));

    for (auto& setup : setups_) setup(engine, options_);

    const std::string first = options_.scene.empty() ? defaultScene_ : options_.scene;
    if (!engine.scenes().IsRegistered(first)) {
        Log::Error("App: no scene named '" + first + "'");
        return 2;
    }
    engine.scenes().Load(first);

    // One frame: window events in, a step, and in a window a pause to the frame rate.
    // A window that lost the focus runs no frames unless the game runs in
    // the background (scripts drive their own frames, so they always step).
#ifndef __EMSCRIPTEN__
    auto lastFrame = std::chrono::steady_clock::now();
#endif
    auto step = [&] {
        SdlEventPump::Forward(pump.Poll(), engine);
        if (engine.quitRequested()) return;
        const bool idle = !options_.headless && !script && engine.pausedInBackground();
        if (!idle) engine.Step();
#ifndef __EMSCRIPTEN__  // the page keeps the canvas's shape; the browser paces the frames
        if (!options_.headless) {
            if (input.KeyWentDown("F11")) sdl->SetFullscreen(!sdl->fullscreen());
            sdl->KeepWindowShape();
        }
        if (!options_.headless) {
            const int fps = engine.app().targetFrameRate > 0 ? engine.app().targetFrameRate : 60;
            const auto next = lastFrame + std::chrono::microseconds(1000000 / fps);
            std::this_thread::sleep_until(next);
            lastFrame = std::max(next, std::chrono::steady_clock::now() - std::chrono::milliseconds(100));
        }
#endif
    };

    int code = 0;
    bool quitSent = false;
    if (script) {
        ScriptRunner runner(engine, step);
        const ScriptResult result = runner.Run(*script);
        if (!result.ok) {
            Log::Error("Script " + options_.script.string() + ": " + result.error);
            code = 1;
        }
        quitSent = result.quit;
        if (options_.headless && !engine.quitRequested()) engine.RequestQuit();
    } else if (driver_) {
        code = driver_(engine, step);
        if (!engine.quitRequested()) engine.RequestQuit();
    }
#ifdef __EMSCRIPTEN__
    if (!engine.quitRequested()) {
        // The browser calls each frame; Run never returns (the stack it
        // leaves, and so the engine and its services, stays alive).
        gRunningEngine = &engine;
        gFrame = new std::function<void()>(step);
        EM_ASM({ Module.velumbraStackBase = $0; }, emscripten_stack_get_current() - 256);
        EM_ASM({
            if (Module.velumbraStarted) Module.velumbraStarted();
        });
        emscripten_set_main_loop(
            [] {
                const double start = emscripten_get_now();
                (*gFrame)();
                gFrameMs += emscripten_get_now() - start;
                ++gFrames;
            },
            0, 1);
    }
#endif
    while (!engine.quitRequested()) step();
    if (!quitSent) engine.SendAppQuit();
    if (!options_.headless) {
        engine.preferences().SetString(kWindowSizeKey, WindowShape::Format(sdl->windowSize()));
        engine.preferences().Save();
    }
    // Quitting waits for the stored files handed to the writer (and their log lines).
    engine.FlushWrites();
    if (fileSink) Log::RemoveSink(fileSink);
    return code;
}

}  // namespace vel
