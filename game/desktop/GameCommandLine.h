#pragma once
// GameCommandLine: the game's own commands on the command line, given to
// vel::CommandLine::Parse and Help by the program (app/main.cpp):
//
//   velumbra render --text TEXT --out FILE.png [--theme 1|2] [--scale 2|3]
//                   [--wrapper ID] [--bow ID] [--pot ID] [--background ID] [OPTION]...
//   velumbra render --bouquet FILE.json --out FILE.png [--scale 2|3] [OPTION]...
//   velumbra list [OPTION]...
//
// `render` makes a bouquet headless and writes its picture (--out and either
// --text or --bouquet required, --bouquet with none of --text, --theme and
// the ids; BouquetRender does the work), `list` prints the catalogue's ids.
// Request() reads a parsed `render` line back as a RenderRequest.

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/automation/CommandLine.h"

// What `velumbra render` is asked to make. Empty ids: the scene's own choice.
struct RenderRequest {
    std::string text;
    std::filesystem::path out;
    int theme = 1;
    // The catalogue's ids asked for, by the kind's render option ("wrapper" ->
    // "Wrapper_3"): one option per kind of ObjectKinds with a render option.
    std::map<std::string, std::string, std::less<>> picks;
    // The id asked for a render option ("" when none).
    const std::string& Pick(std::string_view option) const;
    int scale = 1;                  // --scale 2|3: the stage drawn again at that many times the screen's size
    std::filesystem::path bouquet;  // --bouquet FILE.json: a stored bouquet instead of the text and the ids
};

namespace GameCommandLine {

inline constexpr const char* kRender = "render";
inline constexpr const char* kList = "list";

// render and list, in that order (the help lists them so).
std::span<const vel::ExtraCommand> Commands();
// The request of a parsed line: its values, defaults for the options not given.
RenderRequest Request(const vel::CommandLineResult& parsed);

}  // namespace GameCommandLine
