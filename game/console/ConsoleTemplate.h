#pragma once
// ConsoleTemplate: builds the debug console and joins it to the launch.
//
// Register(): installs the log ring the console reads (ConsoleLogFeed, so
// it holds the start-up lines), registers "Managers/DebugConsole" (the
// console with its canvas, header, list and detail view) and "Console/Row"
// (a line of the list). The scenes add kPath to the long-lived managers
// (LaunchManagers::Add), so the console is made with them and survives scene
// loads.

namespace vel {
class Template;
}

namespace ConsoleTemplate {

inline constexpr const char* kPath = "Managers/DebugConsole";
inline constexpr const char* kRowPath = "Console/Row";
inline constexpr const char* kFont = "DejaVu Sans Mono";
inline constexpr float kRowFontSize = 36;

void Register();
const vel::Template* Console();
const vel::Template* Row();

}  // namespace ConsoleTemplate
