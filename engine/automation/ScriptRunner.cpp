/*
 * Plays parsed commands against the engine in script order. Run gives each one to RunCommand,
 * which feeds Input or calls the engine and then steps frames through Frame. A command returns
 * false to end the run, either after Fail has filled the result or for `quit`; a quit request from
 * elsewhere ends it with ok still true. The log sink and its cursor outlive single commands, so
 * successive `waitlog` commands read forward through one log. Argument counts and ranges are not
 * tested again here, so a ScriptCommand built by hand must keep the rules of Script::Parse.
 */
#include "engine/automation/ScriptRunner.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/automation/SceneDump.h"
#include "engine/core/SimulationHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"

namespace vel {

using Op = ScriptCommand::Op;

namespace {
constexpr size_t kLogWatchLines = 4096;  // lines `waitlog` can look back over
}

ScriptRunner::ScriptRunner(Engine& engine, std::function<void()> stepper)
    : engine_(engine), stepper_(std::move(stepper)) {
    // Frame calls the stepper without a test, so it must not stay empty. The lambda holds `this`,
    // which is sound because the runner can be neither copied nor moved.
    if (!stepper_) stepper_ = [this] { engine_.Step(); };
    logWatch_ = std::make_shared<RingLogSink>(kLogWatchLines);
    Log::AddSink(logWatch_);
}

// The log shares ownership of the sink, so it must be taken out here or it would go on collecting
// lines after the runner is gone.
ScriptRunner::~ScriptRunner() { Log::RemoveSink(logWatch_); }

ScriptResult ScriptRunner::Run(const Script& script) {
    ScriptResult result;
    for (const ScriptCommand& c : script.commands) {
        // The second test catches a quit that came during a command that itself succeeded, such as
        // a window closed in the middle of a wait.
        if (!RunCommand(c, result) || engine_.quitRequested()) break;
    }
    return result;
}

void ScriptRunner::Frame(ScriptResult& result) {
    // Lets a command call Frame several times without asking about quit in between; after a
    // request the calls do nothing and are not counted.
    if (engine_.quitRequested()) return;
    stepper_();
    ++result.framesRun;
}

Vec2 ScriptRunner::Point(double x, double y) const { return Input::Get().FromTopLeft({float(x), float(y)}); }

// Returns false in every case, so a command can end with `return Fail(...)`.
bool ScriptRunner::Fail(const ScriptCommand& c, ScriptResult& r, const std::string& why) {
    r.ok = false;
    r.line = c.line;
    r.error = "line " + std::to_string(c.line) + ": " + why;
    Log::Error("Script: " + r.error);
    return false;
}

// The log is searched before the deadline is tested, so `waitlog 0 "x"` still finds a line that is
// already there.
bool ScriptRunner::WaitForLog(const ScriptCommand& c, ScriptResult& r) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(c.numbers[0]);
    for (;;) {
        for (const LogLine& line : logWatch_->LinesSince(logCursor_)) {
            if (line.text.find(c.text) != std::string::npos) {
                logCursor_ = line.sequence;
                return true;
            }
        }
        // Not a failure: Run sees the quit request and stops by itself.
        if (engine_.quitRequested()) return true;
        if (Clock::now() >= deadline)
            return Fail(c, r,
                        "no log line holding \"" + c.text + "\" within " + std::to_string(int(c.numbers[0])) + " s");
        Frame(r);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ScriptRunner::RunPinch(const ScriptCommand& c, ScriptResult& r) {
    Input& input = Input::Get();
    const auto& n = c.numbers;
    constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
    // Pointer 0 at the centre minus half the line, pointer 1 plus half; the
    // angle counts counter-clockwise as seen, so y (down the screen) goes against it.
    auto fingers = [&](double t) {
        // Distance and angle both run evenly with t from 0 to 1. For `pinch 500 800 200 400 0 90
        // 1`, t = 0 gives hx = 100, hy = 0 and fingers at (400, 800) and (600, 800). At t = 1 it
        // gives hx = 0, hy = -200, with pointer 0 at (500, 1000) and pointer 1 above it at (500,
        // 600).
        const double d = n[2] + (n[3] - n[2]) * t, a = (n[4] + (n[5] - n[4]) * t) * kDegToRad;
        const double hx = 0.5 * d * std::cos(a), hy = -0.5 * d * std::sin(a);
        return std::pair{Point(n[0] - hx, n[1] - hy), Point(n[0] + hx, n[1] + hy)};
    };
    auto [a, b] = fingers(0);
    input.PointerDown(0, a);
    Frame(r);
    input.PointerDown(1, b);
    Frame(r);
    // Sixty moves for each second: 0.5 s gives 30. At least one is made, so a pinch of 0 seconds
    // still reaches its end position.
    const int steps = std::max(1, int(std::lround(n[6] * 60.0)));
    for (int i = 1; i <= steps && !engine_.quitRequested(); ++i) {
        // Written back into a and b so that the releases below happen where the fingers last were,
        // even if a quit cut the loop short.
        std::tie(a, b) = fingers(double(i) / steps);
        input.PointerMove(0, a);
        input.PointerMove(1, b);
        Frame(r);
    }
    // Also reached after a quit request, so neither pointer is left held in Input.
    input.PointerUp(1, b);
    Frame(r);
    input.PointerUp(0, a);
    Frame(r);
}

bool ScriptRunner::RunCommand(const ScriptCommand& c, ScriptResult& r) {
    Input& input = Input::Get();
    const auto& n = c.numbers;
    switch (c.op) {
        case Op::Wait: {
            // Tested before the first frame, so `wait 0` runs none. The time is the engine's own
            // and moves on only as the stepper advances it.
            const double start = engine_.clock().realtimeSinceStartup();
            // A tiny slack so that 1/60 steps add up to whole seconds.
            while (engine_.clock().realtimeSinceStartup() - start < n[0] - 1e-6 && !engine_.quitRequested()) Frame(r);
            return true;
        }
        case Op::WaitLog:
            return WaitForLog(c, r);
        case Op::Frames:
            // The cast loses nothing, since Parse let only whole numbers up to kMaxFrames through.
            for (int i = 0; i < int(n[0]) && !engine_.quitRequested(); ++i) Frame(r);
            return true;
        case Op::Tap:
            input.PointerDown(Point(n[0], n[1]));
            Frame(r);
            input.PointerUp(Point(n[0], n[1]));
            Frame(r);
            return true;
        case Op::Down:
            // The pointer stays held over the commands that follow, until an `up` releases it.
            input.PointerDown(Point(n[0], n[1]));
            Frame(r);
            return true;
        case Op::Move:
            input.PointerMove(Point(n[0], n[1]));
            Frame(r);
            return true;
        case Op::Up:
            input.PointerUp(Point(n[0], n[1]));
            Frame(r);
            return true;
        case Op::Drag: {
            // Both ends are converted once and the path is interpolated in screen pixels. With 0.5
            // s there are 30 moves, the last with factor 1, and 32 frames in all with those of the
            // press and the release.
            const Vec2 a = Point(n[0], n[1]), b = Point(n[2], n[3]);
            input.PointerDown(a);
            Frame(r);
            const int steps = std::max(1, int(std::lround(n[4] * 60.0)));
            for (int i = 1; i <= steps && !engine_.quitRequested(); ++i) {
                input.PointerMove(Lerp(a, b, float(i) / float(steps)));
                Frame(r);
            }
            input.PointerUp(b);
            Frame(r);
            return true;
        }
        case Op::TapNode: {
            Node* node = SceneDump::FindActive(engine_, c.text);
            if (!node) return Fail(c, r, "no active node named '" + c.text + "'");
            // The centre is taken before any frame runs and used for press and release alike. The
            // node is not touched again, as the frame in between may move or destroy it.
            const auto centre = SceneDump::ScreenCentre(*node);
            if (!centre) return Fail(c, r, "node '" + c.text + "' is not shown on the screen");
            // Already counted from the bottom-left, so it must not go through Point, which would
            // flip it.
            input.PointerDown(*centre);
            Frame(r);
            input.PointerUp(*centre);
            Frame(r);
            return true;
        }
        case Op::Key:
            input.KeyDown(c.text);
            Frame(r);
            input.KeyUp(c.text);
            Frame(r);
            return true;
        case Op::KeyDown:
            input.KeyDown(c.text);
            Frame(r);
            return true;
        case Op::KeyUp:
            input.KeyUp(c.text);
            Frame(r);
            return true;
        case Op::FingerDown:
        case Op::FingerMove:
        case Op::FingerUp: {
            const int id = int(n[0]);
            const Vec2 at = Point(n[1], n[2]);
            if (c.op == Op::FingerDown) input.PointerDown(id, at);
            if (c.op == Op::FingerMove) input.PointerMove(id, at);
            if (c.op == Op::FingerUp) input.PointerUp(id, at);
            Frame(r);
            return true;
        }
        case Op::Pinch:
            RunPinch(c, r);
            return true;
        case Op::Wheel:
            input.Wheel({0, float(n[0])});
            Frame(r);
            return true;
        case Op::Text:
            input.Text(c.text);
            Frame(r);
            return true;
        case Op::Screenshot: {
            // The service is missing when the engine runs without a render system; that fails the
            // command rather than the process.
            auto* rs = engine_.Service<RenderSystem>();
            if (!rs) return Fail(c, r, "screenshot needs a render device");
            const Image shot = rs->Screenshot();
            if (shot.empty()) return Fail(c, r, "the screen could not be read");
            if (!ImageFile::SavePng(shot, c.text)) return Fail(c, r, "cannot write '" + c.text + "'");
            Log::Info("Script: screenshot " + c.text);
            return true;
        }
        case Op::Dump:
            if (!WriteFileAtomic(c.text, SceneDump::ToJson(engine_)))
                return Fail(c, r, "cannot write '" + c.text + "'");
            return true;
        case Op::Pause:
            engine_.SendAppPause(true);
            return true;
        case Op::Resume:
            engine_.SendAppPause(false);
            return true;
        case Op::Focus:
            if (!c.flag) input.ReleaseAll();  // a lost focus never sends the releases
            engine_.SendAppFocus(c.flag);
            return true;
        case Op::Network: {
            auto* hooks = engine_.Service<SimulationHooks>();
            // Both the service and its callback may be absent. The command then only leaves a log
            // line and counts as done, so the same script also runs without a simulation.
            if (hooks && hooks->setNetworkReachable)
                hooks->setNetworkReachable(c.flag);
            else
                Log::Info(std::string("Script: network ") + (c.flag ? "on" : "off") +
                          " (no network simulation attached)");
            return true;
        }
        case Op::Quit:
            // Marks the end as wanted: the false below stops Run while ok stays true. The game is
            // told before the engine is asked to stop.
            r.quit = true;
            engine_.SendAppQuit();
            engine_.RequestQuit();
            return false;
    }
    return true;
}

}  // namespace vel
