#pragma once
// GameCommands: the command line's `render` and `list`, wired into the
// application: the scene they start on, their quiet ad settings, and the
// driver that does the work instead of a player (BouquetRender).
// Without the game linked they report that and fail.

#include "engine/automation/Application.h"
#include "engine/automation/CommandLine.h"

// Adjusts the options for the command and sets the application's driver;
// false (said on stderr) when this build cannot run the command.
bool SetUpGameCommand(vel::Application& app, const vel::CommandLineResult& parsed);
// The options a command runs with (headless, its first scene, no ads).
vel::AppOptions GameCommandOptions(const vel::CommandLineResult& parsed);
