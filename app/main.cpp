// velumbra: the game's executable. The frame loop lives in vel::Application
// (engine/automation) and the set-up in this folder's library, so tests can
// drive the same program.

#include <cstdio>

#include "engine/automation/Application.h"
#include "engine/automation/CommandLine.h"
#include "app/DemoExtras.h"
#include "app/DemoScene.h"
#include "engine/core/Engine.h"
#include "app/PlatformSetup.h"

int main(int argc, char** argv) {
    const auto parsed = vel::CommandLine::Parse(argc, argv);
    switch (parsed.action) {
        case vel::CommandLineResult::Action::Help:
            std::fputs(vel::CommandLine::Help().c_str(), stdout);
            return 0;
        case vel::CommandLineResult::Action::Version:
            std::printf("velumbra %s\n", VELUMBRA_VERSION);
            return 0;
        case vel::CommandLineResult::Action::Error:
            std::fprintf(stderr, "velumbra: %s\nTry 'velumbra --help' for more information.\n", parsed.error.c_str());
            return 2;
        case vel::CommandLineResult::Action::Run: break;
    }
    vel::Application app(parsed.options);
    app.AddSetup(InstallPlatformServices);
    app.AddSetup([](vel::Engine& engine, const vel::AppOptions&) { vel::RegisterDemoScene(engine.scenes()); });
    AddDemoExtras();
    // The game's scenes are added here once the game layer exists:
    //   app.AddSetup(RegisterGameScenes); app.SetDefaultScene("Logo");
    return app.Run();
}
