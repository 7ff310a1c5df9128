#pragma once
// GameCommands: the command line's `render` and `list`, wired into the
// application: the scene they start on, their quiet ad settings, and the
// driver that does the work instead of a player (BouquetRender).
// Without the game linked they report that and fail.

#include "engine/automation/Application.h"
#include "engine/automation/CommandLine.h"

// render and list are not the player's launches: they never raise the
// player record's launch count, and without --data-dir they run on a private
// temporary data folder (CommandDataFolder), never the player's own.

#include <filesystem>
#include <span>

// The private data folder of a render or list run without --data-dir: made
// when constructed, removed with everything in it when destroyed. Plain play
// and a given --data-dir make none (path() is empty). ok() is false when the
// folder could not be made (said on stderr): the command must not run then.
class CommandDataFolder {
  public:
    explicit CommandDataFolder(const vel::CommandLineResult& parsed);
    ~CommandDataFolder();
    CommandDataFolder(const CommandDataFolder&) = delete;
    CommandDataFolder& operator=(const CommandDataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    bool ok() const { return ok_; }

  private:
    std::filesystem::path path_;
    bool ok_ = true;
};

// The game's commands (render, list) for CommandLine::Parse and Help; none
// without the game linked.
std::span<const vel::ExtraCommand> GameCommandList();

// Adjusts the options for the command and sets the application's driver;
// false (said on stderr) when this build cannot run the command.
bool SetUpGameCommand(vel::Application& app, const vel::CommandLineResult& parsed);
// The options a command runs with (headless, its first scene, no ads, the
// private data folder when one was made).
vel::AppOptions GameCommandOptions(const vel::CommandLineResult& parsed, const CommandDataFolder& data);
