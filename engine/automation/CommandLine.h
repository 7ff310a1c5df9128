#pragma once
// CommandLine: the options of the `velumbra` binary, GNU style.
//
//   velumbra [OPTION]...
//   velumbra render --text TEXT --out FILE.png [--theme 1|2] [--wrapper ID]
//                   [--bow ID] [--pot ID] [--background ID] [OPTION]...
//   velumbra render --bouquet FILE.json --out FILE.png [--scale 2|3] [OPTION]...
//   velumbra list [OPTION]...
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
// The commands: none plays the game; `render` makes a bouquet headless and
// writes its picture (always headless; --out and either --text or --bouquet
// required, --bouquet with none of --text, --theme and the ids); `list`
// prints the catalogue's ids. Their own options are refused without them.
// Values come as "--opt VALUE" or "--opt=VALUE"; "--" ends the options.
// Parsing never exits: the result says what to do (help, version, an error
// with its message, or run with the options).

#include <filesystem>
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

// What `velumbra render` is asked to make. Empty ids: the scene's own choice.
struct RenderRequest {
    std::string text;
    std::filesystem::path out;
    int theme = 1;
    std::string wrapper, bow, pot, background;
    int scale = 1;                  // --scale 2|3: the stage drawn again at that many times the screen's size
    std::filesystem::path bouquet;  // --bouquet FILE.json: a stored bouquet instead of the text and the ids
};

struct CommandLineResult {
    enum class Action { Run, Help, Version, Error };
    enum class Command { Play, Render, List };
    Action action = Action::Run;
    Command command = Command::Play;
    AppOptions options;
    RenderRequest render;  // for Command::Render
    std::string error;     // for Action::Error: one line, GNU style ("unrecognized option '--x'")
};

class CommandLine {
  public:
    // args excludes the program name.
    static CommandLineResult Parse(std::span<const std::string_view> args);
    static CommandLineResult Parse(int argc, const char* const* argv);
    // The --help text.
    static std::string Help(std::string_view program = "velumbra");
};

}  // namespace vel
