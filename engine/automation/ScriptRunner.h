#pragma once
// ScriptRunner: plays a Script against an engine — pointer and key events go
// in through Input, frames are stepped, pictures and dumps are written.
//
// - Every pointer, key and text command is followed by the frames it needs
//   (see Script.h) so the game sees it; app events (pause, resume, focus)
//   are sent between frames at once, as a window would.
// - `wait` and `drag` count the engine's time (exact on the fixed clock:
//   `wait 1` is 60 frames). `waitlog` counts wall-clock time and watches the
//   log from the runner's construction on; between its frames it gives the
//   processor away for a moment, so a worker it waits for can run on a
//   machine with few cores.
// - A command that cannot be carried out (no such node, no render device, a
//   file that cannot be written) stops the run with "line N: ...".
// - Frames are stepped through the stepper (the app pumps window events and
//   paces frames there); it defaults to Engine::Step. A run also stops when
//   the engine is asked to quit (the window was closed).
//
//   auto script = Script::Parse(text, &error);
//   ScriptRunner runner(engine);
//   ScriptResult r = runner.Run(*script);
//   if (!r.ok) std::cerr << r.error << "\n";

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/automation/Script.h"
#include "engine/core/Math.h"

namespace vel {

class Engine;
class RingLogSink;

struct ScriptResult {
    bool ok = true;
    bool quit = false;  // ended by `quit` (OnAppQuit has been sent)
    int line = 0;       // the failing line
    std::string error;  // "line N: ..."
    int framesRun = 0;
};

class ScriptRunner {
  public:
    explicit ScriptRunner(Engine& engine, std::function<void()> stepper = {});
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    ScriptResult Run(const Script& script);
    // Runs one command; false (and result filled) when the run must stop.
    bool RunCommand(const ScriptCommand& command, ScriptResult& result);

  private:
    void Frame(ScriptResult& result);
    Vec2 Point(double x, double y) const;  // top-left script px to bottom-left screen px
    bool Fail(const ScriptCommand& c, ScriptResult& r, const std::string& why);
    bool WaitForLog(const ScriptCommand& c, ScriptResult& r);
    void RunPinch(const ScriptCommand& c, ScriptResult& r);

    Engine& engine_;
    std::function<void()> stepper_;
    std::shared_ptr<RingLogSink> logWatch_;  // what `waitlog` searches
    uint64_t logCursor_ = 0;                 // the line the last `waitlog` matched
};

}  // namespace vel
