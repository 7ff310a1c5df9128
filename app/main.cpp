// velumbra: the game's executable. The frame loop lives in vel::Application
// (engine/automation) and the set-up in this folder's library, so tests can
// drive the same program.

#include <cstdio>

#include "engine/automation/Application.h"
#include "engine/automation/CommandLine.h"
#include "app/DemoExtras.h"
#include "app/DemoScene.h"
#include "app/GameCommands.h"
#include "app/PlatformSetup.h"
#include "engine/core/SimulationHooks.h"
#include "engine/core/Engine.h"
#ifdef VELUMBRA_HAS_VELUMBRA_GAME
#include "game/scenes/GameScenes.h"
#endif

int main(int argc, char** argv) {
    const auto parsed = vel::CommandLine::Parse(argc, argv, GameCommandList());
    switch (parsed.action) {
        case vel::CommandLineResult::Action::Help:
            std::fputs(vel::CommandLine::Help("velumbra", GameCommandList()).c_str(), stdout);
            return 0;
        case vel::CommandLineResult::Action::Version:
            std::printf("velumbra %s\n", VELUMBRA_VERSION);
            return 0;
        case vel::CommandLineResult::Action::Error:
            std::fprintf(stderr, "velumbra: %s\nTry 'velumbra --help' for more information.\n", parsed.error.c_str());
            return 2;
        case vel::CommandLineResult::Action::Run:
            break;
    }
    const CommandDataFolder commandData(parsed);
    if (!commandData.ok()) return 1;
    vel::Application app(GameCommandOptions(parsed, commandData));
    if (!SetUpGameCommand(app, parsed)) return 1;
    // Scripts switch what the platform simulates ("network on|off") through these hooks;
    // the platform connects them when it is installed.
    app.AddSetup([](vel::Engine& engine, const vel::AppOptions&) {
        engine.SetService(std::make_unique<vel::SimulationHooks>());
    });
    app.AddSetup(InstallPlatformServices);
    app.AddSetup([](vel::Engine& engine, const vel::AppOptions&) { vel::RegisterDemoScene(engine.scenes()); });
    AddDemoExtras();
#ifdef VELUMBRA_HAS_VELUMBRA_GAME
    app.AddSetup(RegisterGameScenes);
    app.SetDefaultScene("Logo");
#endif
    return app.Run();
}
