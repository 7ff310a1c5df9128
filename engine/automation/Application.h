#pragma once
// Application: the whole `velumbra` program behind main() — builds the
// engine and its services from the options, registers the scenes, loads the
// first one, runs the frame loop (and a script), and shuts down.
//
// - Services: RenderSystem on an SdlRenderDevice (windowed or headless),
//   Input fed by the SDL event pump (pointer positions mapped through the
//   letterbox), AudioSystem (SDL_mixer, or the null device when headless).
// - Time: real in a window (frames paced by vsync or the target frame rate),
//   the fixed 1/60 s step headless.
// - Life: window minimised/restored → OnAppPause(true/false), focus →
//   OnAppFocus (and, unless AppSettings::runInBackground, no frames run in
//   a window while the focus is away), closed → OnAppQuit then exit. Headless runs end when their
//   script ends (OnAppQuit is sent) or on a quit request.
// - Exit codes: 0 fine, 1 start-up failure or a failed script command,
//   2 bad command line or script that does not parse (a driver returns its own).
// - The log goes to stderr (and to --log FILE when given), whatever sinks
//   the set-ups add.
//
// Higher layers add their scenes and services with AddSetup before Run:
//   Application app(options);
//   app.AddSetup([](Engine& e, const AppOptions& o) { RegisterGameScenes(e, o); });
//   return app.Run();

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/automation/CommandLine.h"

namespace vel {

class Engine;

class Application {
  public:
    using Setup = std::function<void(Engine&, const AppOptions&)>;

    explicit Application(AppOptions options);
    ~Application();

    // Runs after the engine's services exist, before the first scene loads.
    void AddSetup(Setup setup) { setups_.push_back(std::move(setup)); }
    // Scene loaded when --scene is not given (default: "Demo"; a setup
    // registers the scenes, the program's own demo scene included).
    void SetDefaultScene(std::string name) { defaultScene_ = std::move(name); }
    // Runs instead of a script, once the first scene is loaded (the command
    // line's render and list): `step` runs one frame; the result is the exit
    // code, and the program quits after it.
    using Driver = std::function<int(Engine&, const std::function<void()>& step)>;
    void SetDriver(Driver driver) { driver_ = std::move(driver); }
    int Run();

  private:
    AppOptions options_;
    std::vector<Setup> setups_;
    std::string defaultScene_ = "Demo";
    Driver driver_;
};

}  // namespace vel
