/*
 * Turns the argument list into a CommandLineResult and builds the matching help text. Parse first
 * looks for a command in the first argument, then builds a table from option names to handlers
 * that write into the result, adding the command's own options to the general ones. One pass over
 * the arguments feeds that table, and the first bad argument ends it with Action::Error. The
 * command's rules between options and its required options are looked at only after the whole line
 * has been read.
 */
#include "engine/automation/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

namespace vel {

namespace {

using Result = CommandLineResult;

// Splits at the first 'x' and needs a whole number from 1 to 16384 on both sides. "1080x1920"
// gives 1080 and 1920; "1x2x3" fails because the second part, "2x3", is not read to its end.
bool ParseSize(std::string_view v, int& w, int& h) {
    const auto x = v.find('x');
    if (x == std::string_view::npos) return false;
    auto num = [](std::string_view s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // from_chars stops quietly at the first character it can't use, so the end pointer is
        // compared too; without that "10px" would pass as 10. An empty side gives an error code.
        return ec == std::errc() && p == s.data() + s.size() && out > 0 && out <= 16384;
    };
    return num(v.substr(0, x), w) && num(v.substr(x + 1), h);
}

// The list replaces the default cameras and keeps the order given. "none" leaves it empty, which
// is the one way to succeed with no camera.
bool ParseCameras(std::string_view v, std::vector<std::string>& out) {
    out.clear();
    if (v == "none") return true;
    size_t start = 0;
    // The bound includes v.size() so that a trailing comma still yields an item: "front," has size
    // 6, the second round starts at 6, reads "" and is refused. An empty value is refused the same
    // way.
    while (start <= v.size()) {
        const size_t comma = v.find(',', start);
        const std::string_view item = v.substr(start, comma == std::string_view::npos ? v.npos : comma - start);
        if (item != "front" && item != "back") return false;
        for (const auto& c : out)
            if (c == item) return false;
        out.emplace_back(item);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return !out.empty();
}

}  // namespace

// Help and version return as soon as they are met, so "--help --bogus" shows help while "--bogus
// --help" is an error.
Result CommandLine::Parse(std::span<const std::string_view> args, std::span<const ExtraCommand> commands) {
    Result r;
    // Returns a copy of r, so an error result also carries the options read up to that point.
    auto fail = [&r](std::string message) {
        r.action = Result::Action::Error;
        r.error = std::move(message);
        return r;
    };
    AppOptions& o = r.options;
    size_t first = 0;
    const ExtraCommand* command = nullptr;
    // A command counts only as the very first argument; anywhere else its name is an unexpected
    // argument.
    for (const ExtraCommand& c : commands)
        if (!args.empty() && args[0] == c.name) command = &c;
    if (command) {
        r.command = command->name;
        first = 1;
    }
    // Options that take a value, and what they do with it (false: invalid value).
    std::map<std::string_view, std::function<bool(std::string_view)>> valued = {
        {"--size", [&](std::string_view v) { return ParseSize(v, o.width, o.height); }},
        {"--data-dir",
         [&](std::string_view v) {
             o.dataDir = std::string(v);
             return !v.empty();
         }},
        {"--pictures-dir",
         [&](std::string_view v) {
             o.picturesDir = std::string(v);
             return !v.empty();
         }},
        {"--scene",
         [&](std::string_view v) {
             o.scene = std::string(v);
             return !v.empty();
         }},
        {"--script",
         [&](std::string_view v) {
             o.script = std::string(v);
             return !v.empty();
         }},
        {"--log",
         [&](std::string_view v) {
             o.logFile = std::string(v);
             return !v.empty();
         }},
        {"--remote-config",
         [&](std::string_view v) {
             o.remoteConfig = std::string(v);
             return !v.empty();
         }},
        {"--ads",
         [&](std::string_view v) {
             if (v == "fill")
                 o.ads = AdsMode::Fill;
             else if (v == "nofill")
                 o.ads = AdsMode::NoFill;
             else if (v == "fail")
                 o.ads = AdsMode::Fail;
             else
                 return false;
             return true;
         }},
        {"--network",
         [&](std::string_view v) {
             if (v != "on" && v != "off") return false;
             // Either word fills the optional, so "off" is not the same as leaving the option out,
             // which keeps it unset.
             o.network = v == "on";
             return true;
         }},
        {"--cameras", [&](std::string_view v) { return ParseCameras(v, o.cameras); }},
        {"--permissions",
         [&](std::string_view v) {
             if (v != "grant" && v != "deny") return false;
             o.permissionsGranted = v == "grant";
             return true;
         }},
        {"--share",
         [&](std::string_view v) {
             if (v != "desktop" && v != "android") return false;
             o.shareAsAndroid = v == "android";
             return true;
         }},
    };
    // emplace leaves an existing key alone, so a general option wins over a command option of the
    // same name. The table's keys and lambdas refer to the caller's commands, which only have to
    // last for this call.
    if (command)
        for (const ExtraCommand::Option& option : command->options)
            valued.emplace(option.name, [&r, &option](std::string_view v) {
                // An option given twice keeps its last value.
                r.values[option.name] = std::string(v);
                return !option.valid || option.valid(v);
            });
    for (size_t i = first; i < args.size(); ++i) {
        const std::string_view a = args[i];
        // No positional arguments exist, so "--" may only be the last argument.
        if (a == "--") {
            if (i + 1 < args.size()) return fail("unexpected argument '" + std::string(args[i + 1]) + "'");
            break;
        }
        if (a == "-h" || a == "--help") {
            r.action = Result::Action::Help;
            return r;
        }
        if (a == "-V" || a == "--version") {
            r.action = Result::Action::Version;
            return r;
        }
        if (a == "--headless") {
            o.headless = true;
            continue;
        }
        if (a == "--software-renderer") {
            o.softwareRenderer = true;
            continue;
        }
        if (!a.starts_with("--")) return fail("unexpected argument '" + std::string(a) + "'");
        // Only the first '=' splits, so "--log=a=b" gives the value "a=b". Without one, eq is npos
        // and substr takes the whole argument as the name.
        const auto eq = a.find('=');
        const std::string_view name = a.substr(0, eq);
        auto it = valued.find(name);
        if (it == valued.end()) {
            // The bare flags were handled above, so one of these names gets here only with an '=',
            // as in "--headless=1".
            if (name == "--headless" || name == "--help" || name == "--version" || name == "--software-renderer")
                return fail("option '" + std::string(name) + "' doesn't allow an argument");
            return fail("unrecognized option '" + std::string(a) + "'");
        }
        std::string_view value;
        if (eq != std::string_view::npos) {
            value = a.substr(eq + 1);
        } else {
            if (i + 1 >= args.size()) return fail("option '" + std::string(name) + "' requires an argument");
            // The next argument is the value whatever it looks like: "--log --headless" logs to a
            // file named "--headless". Advancing i keeps the loop from reading it again as an
            // option.
            value = args[++i];
        }
        // A path cut at a NUL byte would name another file than the one given.
        if (value.find('\0') != std::string_view::npos)
            return fail("option '" + std::string(name) + "' has a NUL byte in its argument");
        if (!it->second(value))
            return fail("invalid argument '" + std::string(value) + "' for '" + std::string(name) + "'");
    }
    if (command) {
        if (command->check)
            if (std::string error = command->check(r.values); !error.empty()) return fail(error);
        // Being given is what counts: an empty value that the option's own test accepted satisfies
        // it.
        for (const ExtraCommand::Option& option : command->options)
            if (option.required && !r.values.contains(option.name))
                return fail(command->name + ": option '" + option.name + "' is required");
        o.headless = true;
    }
    return r;
}

// Skips the program name. The views point into argv, but Parse copies what it keeps into strings
// and paths, so the result doesn't depend on argv afterwards.
Result CommandLine::Parse(int argc, const char* const* argv, std::span<const ExtraCommand> commands) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, commands);
}

std::string CommandLine::Help(std::string_view program, std::span<const ExtraCommand> commands) {
    std::string p(program);
    std::string usage = "Usage: " + p + " [OPTION]...\n";
    std::string help;
    for (const ExtraCommand& c : commands) {
        // One usage line per line of c.usage (a command may be given two ways).
        for (size_t start = 0; start <= c.usage.size();) {
            // With no line break left, find gives npos and min turns it into the size, so start
            // ends one past it and the loop stops. An empty usage still gets its one line, because
            // start <= size holds at 0.
            const size_t end = std::min(c.usage.find('\n', start), c.usage.size());
            usage += "  or:  " + p + " " + c.name + c.usage.substr(start, end - start) + "\n";
            start = end + 1;
        }
        help += c.help;
    }
    return usage +
           "Make flower bouquets with a keyboard whose keys are flowers.\n"
           "\n" +
           (help.empty() ? help : help + "\n") +
           "  --headless              run without a window or sound, on a fixed 1/60 s\n"
           "                          clock, as fast as possible (tests, scripts)\n"
           "  --size WxH              virtual screen size in pixels (default 1080x1920)\n"
           "  --data-dir DIR          folder for saved data and preferences\n"
           "  --pictures-dir DIR      folder the gallery saves pictures into\n"
           "  --scene NAME            first scene to load\n"
           "  --script FILE           run an automation script, then quit when headless\n"
           "  --log FILE              also write the log to FILE\n"
           "  --remote-config FILE    remote configuration values (JSON)\n"
           "  --ads fill|nofill|fail  how simulated ad requests end (default fill)\n"
           "  --network on|off        simulated network reachability (default: the machine's own)\n"
           "  --cameras LIST          device cameras: none, back, front, or front,back\n"
           "                          (default front,back)\n"
           "  --permissions grant|deny  answer to permission requests (default grant)\n"
           "  --share desktop|android what Share does: open the picture and copy its path\n"
           "                          (default), or log the intent a phone would send\n"
           "  --software-renderer     draw with SDL's software renderer\n"
           "  -h, --help              show this help and exit\n"
           "  -V, --version           show the version and exit\n"
           "\n"
           "Script lines: wait SECONDS | frames N | tap X Y | down X Y | move X Y | up X Y |\n"
           "  drag X1 Y1 X2 Y2 SECONDS | tapnode NAME | key NAME | text \"...\" |\n"
           "  screenshot FILE | dump FILE | pause | resume | focus lost|gained |\n"
           "  network on|off | quit      (coordinates: screen pixels from the top-left)\n";
}

}  // namespace vel
