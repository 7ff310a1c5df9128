/*
 * Turns a parsed command into what the application needs: a temporary data folder, adjusted
 * options and a driver that does the work. The calls go in that order: make the folder and check
 * ok(), derive the options from it, then set up the application before it runs. Without a command
 * each step leaves an ordinary run as it was. The folder object must outlive the application,
 * because its destructor deletes the data.
 */
#include "app/GameCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#ifdef VELUMBRA_HAS_VELUMBRA_GAME
#include "game/core/DataManager.h"
#include "game/desktop/BouquetRender.h"
#include "game/desktop/GameCommandLine.h"
#endif

namespace {
constexpr const char* kListScene = "CommandLine";  // an empty scene: list needs only the catalogue
}

std::span<const vel::ExtraCommand> GameCommandList() {
#ifdef VELUMBRA_HAS_VELUMBRA_GAME
    return GameCommandLine::Commands();
#else
    return {};
#endif
}

CommandDataFolder::CommandDataFolder(const vel::CommandLineResult& parsed) {
    if (parsed.action != vel::CommandLineResult::Action::Run || parsed.command.empty() ||
        !parsed.options.dataDir.empty())
        return;
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "velumbra-command-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder for this user only. On failure
    // path_ stays empty, so the destructor has nothing to remove.
    if (ec || !::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "velumbra: no private data folder could be made in %s: %s\n",
                     std::filesystem::path(pattern).parent_path().c_str(), std::strerror(errno));
        ok_ = false;
        return;
    }
    path_ = pattern;
}

CommandDataFolder::~CommandDataFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    std::filesystem::remove_all(path_, ec);
}

vel::AppOptions GameCommandOptions(const vel::CommandLineResult& parsed, const CommandDataFolder& data) {
    vel::AppOptions options = parsed.options;
    if (parsed.command.empty()) return options;
    // The path is empty when the user gave a data folder, so their choice stays in force.
    if (!data.path().empty()) options.dataDir = data.path();
    options.headless = true;
    options.script.clear();
    options.ads = vel::AdsMode::NoFill;  // nothing stands over the result screen
#ifdef VELUMBRA_HAS_VELUMBRA_GAME
    options.scene = parsed.command == GameCommandLine::kRender ? "Game" : kListScene;
#endif
    return options;
}

bool SetUpGameCommand(vel::Application& app, const vel::CommandLineResult& parsed) {
    if (parsed.command.empty()) return true;
#ifdef VELUMBRA_HAS_VELUMBRA_GAME
    app.AddSetup([](vel::Engine& engine, const vel::AppOptions&) {
        engine.SetService(std::make_unique<DataManager::NotALaunch>());
    });
    if (parsed.command == GameCommandLine::kList) {
        app.AddSetup([](vel::Engine& engine, const vel::AppOptions&) {
            // Registers the scene name that GameCommandOptions chose for list; both use kListScene
            // so they cannot differ.
            engine.scenes().Register(kListScene, [](vel::Scene&) {});
        });
        app.SetDriver([](vel::Engine&, const std::function<void()>&) {
            const std::string text = BouquetRender::ListText();
            std::fputs(text.c_str(), stdout);
            // An empty listing counts as failure and returns 1.
            return text.empty() ? 1 : 0;
        });
        return true;
    }
    // The request is built now and kept inside the driver, which therefore does not refer back to
    // parsed when it runs later.
    app.SetDriver([request = GameCommandLine::Request(parsed)](vel::Engine&, const std::function<void()>& step) {
        std::string error;
        const int code = BouquetRender::Run(request, step, &error);
        if (code != 0) std::fprintf(stderr, "velumbra: %s\n", error.c_str());
        return code;
    });
    return true;
#else
    (void)app;
    std::fputs("velumbra: this build has no game to render or list\n", stderr);
    return false;
#endif
}
