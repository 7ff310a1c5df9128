#pragma once
// CommandLine: the options of the `velumbra` binary, GNU style.
//
//   velumbra [OPTION]...
//   velumbra COMMAND [ITS OPTION]... [OPTION]...   (a command the program adds)
//   --headless            no window, no audio device, fixed 1/60 s clock
//   --size WxH            virtual screen (default 1080x1920)
//   --data-dir DIR        saved data and preferences
//   --pictures-dir DIR    where the gallery saves pictures
//   --scene NAME          first scene to load
//   --script FILE         run an automation script (see Script.h)
//   --log FILE            also write the log to FILE
//   --remote-config FILE  remote configuration values (JSON)
//   --ads fill|nofill|fail, --network on|off, --cameras none|back|front,back,
//   --permissions grant|deny, --share desktop|android
//                         simulation switches read by the platform layers
//   --software-renderer   pin SDL's software renderer
//   -h, --help / -V, --version
// Commands: none plays the game. A program adds its own (the game: `render`
// and `list`, game/desktop/GameCommandLine.h) as ExtraCommands given to Parse
// and Help: a first argument naming one selects it, its options are read
// with the general ones (and refused without it), and it runs headless.
// Values come as "--opt VALUE" or "--opt=VALUE"; "--" ends the options.
// Parsing never exits: the result says what to do (help, version, an error
// with its message, or run with the options).

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

enum class AdsMode { Fill, NoFill, Fail };

struct AppOptions {
    bool headless = false;
    int width = 1080;
    int height = 1920;
    std::filesystem::path dataDir;      // empty: the platform's default
    std::filesystem::path picturesDir;  // empty: the platform's default
    std::string scene;                  // empty: the app's first scene
    std::filesystem::path script;
    std::filesystem::path logFile;
    std::filesystem::path remoteConfig;
    AdsMode ads = AdsMode::Fill;
    std::optional<bool> network;                        // unset: the machine's own interfaces decide
    std::vector<std::string> cameras{"front", "back"};  // device cameras present, in order
    bool permissionsGranted = true;
    bool shareAsAndroid = false;  // --share android: Share logs the phone's intent instead of opening the file
    bool softwareRenderer = false;
};

// A command a program adds: "velumbra NAME [ITS OPTION]... [OPTION]...".
struct ExtraCommand {
    struct Option {
        std::string name;                             // "--text": takes a value ("--text V" or "--text=V")
        std::function<bool(std::string_view)> valid;  // false: "invalid argument 'V' for '--text'"
        bool required = false;                        // missing: "NAME: option '--text' is required"
    };
    std::string name;  // the first argument that selects it ("render")
    std::string
        usage;  // after "NAME" on the help's usage line (" --text TEXT ... [OPTION]..."); one line each, '\n' between
    std::string help;  // its lines in --help, each ending in a line break (may be empty)
    std::vector<Option> options;
    // Rules between options (one instead of another, two that exclude each
    // other): given the values read, an error line, or empty when they agree.
    // Runs before the required options are looked for.
    std::function<std::string(const std::map<std::string, std::string, std::less<>>& values)> check;
};

struct CommandLineResult {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    std::string command;  // empty: play; else the ExtraCommand's name
    AppOptions options;
    std::map<std::string, std::string, std::less<>> values;  // the command's options given: "--text" -> value
    std::string error;  // for Action::Error: one line, GNU style ("unrecognized option '--x'")
};

class CommandLine {
  public:
    // args excludes the program name; `commands` are the program's own.
    static CommandLineResult Parse(std::span<const std::string_view> args, std::span<const ExtraCommand> commands = {});
    static CommandLineResult Parse(int argc, const char* const* argv, std::span<const ExtraCommand> commands = {});
    // The --help text, with the commands' usage lines and their help.
    static std::string Help(std::string_view program = "velumbra", std::span<const ExtraCommand> commands = {});
};

}  // namespace vel
