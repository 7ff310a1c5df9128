/*
 * Turns script text into a list of checked commands, or into the message for the first bad line.
 * Parse cuts the text into lines and has Tokenize split each into arguments. It then looks the
 * first argument up in the table from Shapes, which tells how many numbers and texts must follow.
 * Number converts the numeric ones, and a switch on the op applies the ranges that the table
 * cannot express. The first error abandons the script, so a caller gets no half-parsed list.
 */
#include "engine/automation/Script.h"

#include <charconv>
#include <cmath>
#include <map>

#include <SDL_keyboard.h>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/input/Input.h"

namespace vel {

namespace {

using Op = ScriptCommand::Op;

// Splits a line into arguments; quotes group, backslash escapes inside quotes.
bool Tokenize(std::string_view line, std::vector<std::string>& out, std::string& why) {
    // Parse hands in the same vector for each line, so what the previous line left must go first.
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // Trailing blanks end here; without this check the next line would read past the end.
        if (i >= line.size()) break;
        std::string token;
        // Quotes and backslashes are special only in an argument that starts with a quote: `a"b`
        // and `dir\file` are taken as written.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // `\n` and `\t` become a newline and a tab, and another escaped character stands
                // for itself, so `\"` does not close the quote. A backslash that ends the line has
                // nothing to escape and is kept, after which the quote counts as unterminated.
                if (c == '\\' && i < line.size()) {
                    const char e = line[i++];
                    token += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                } else {
                    token += c;
                }
            }
            if (!closed) {
                why = "unterminated quote";
                return false;
            }
            // `"a"b` is refused rather than read as one argument or two.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                why = "text right after a closing quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') token += line[i++];
        }
        // A quoted `""` arrives here as an empty argument and counts as one, which is why Parse
        // tests some texts for emptiness itself.
        out.push_back(std::move(token));
    }
    return true;
}

// The whole argument must be used up: `12px` stops at `p` and is refused. from_chars also reads
// `inf` and `nan`, hence the isfinite test.
bool Number(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// What Parse needs to know of a command before its own range checks: numbers come first, then the
// text if there is one.
struct Shape {
    Op op;
    int numbers;  // numeric arguments
    bool text;    // one text argument
    const char* usage;
};

// Built once and kept, so the reference Parse takes to an entry stays valid. A new command needs
// an entry here, a value in ScriptCommand::Op and a case in ScriptRunner::RunCommand, plus a case
// in Parse if its arguments have limits of their own.
const std::map<std::string, Shape, std::less<>>& Shapes() {
    static const std::map<std::string, Shape, std::less<>> shapes = {
        {"wait", {Op::Wait, 1, false, "wait SECONDS"}},
        {"frames", {Op::Frames, 1, false, "frames N"}},
        {"waitlog", {Op::WaitLog, 1, true, "waitlog SECONDS \"TEXT\""}},
        {"tap", {Op::Tap, 2, false, "tap X Y"}},
        {"down", {Op::Down, 2, false, "down X Y"}},
        {"move", {Op::Move, 2, false, "move X Y"}},
        {"up", {Op::Up, 2, false, "up X Y"}},
        {"drag", {Op::Drag, 5, false, "drag X1 Y1 X2 Y2 SECONDS"}},
        {"tapnode", {Op::TapNode, 0, true, "tapnode NAME"}},
        {"key", {Op::Key, 0, true, "key NAME"}},
        {"keydown", {Op::KeyDown, 0, true, "keydown NAME"}},
        {"keyup", {Op::KeyUp, 0, true, "keyup NAME"}},
        {"fingerdown", {Op::FingerDown, 3, false, "fingerdown ID X Y"}},
        {"fingermove", {Op::FingerMove, 3, false, "fingermove ID X Y"}},
        {"fingerup", {Op::FingerUp, 3, false, "fingerup ID X Y"}},
        {"pinch", {Op::Pinch, 7, false, "pinch X Y D1 D2 A1 A2 SECONDS"}},
        {"wheel", {Op::Wheel, 1, false, "wheel NOTCHES"}},
        {"text", {Op::Text, 0, true, "text \"...\""}},
        {"screenshot", {Op::Screenshot, 0, true, "screenshot FILE"}},
        {"dump", {Op::Dump, 0, true, "dump FILE"}},
        {"pause", {Op::Pause, 0, false, "pause"}},
        {"resume", {Op::Resume, 0, false, "resume"}},
        {"focus", {Op::Focus, 0, true, "focus lost|gained"}},
        {"network", {Op::Network, 0, true, "network on|off"}},
        {"quit", {Op::Quit, 0, false, "quit"}},
    };
    return shapes;
}

}  // namespace

std::optional<Script> Script::Parse(std::string_view text, std::string* error) {
    Script script;
    int lineNo = 0;
    size_t start = 0;
    std::vector<std::string> args;
    // Captures lineNo by reference, so the message names the line being read at the moment of the
    // call.
    auto fail = [&](const std::string& why) -> std::optional<Script> {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    // The last line sets start to size + 1, which ends the loop. For "a\nb" start goes 0, 2, 4.
    // Text ending in a newline gives one more, empty line, which is skipped.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        ++lineNo;
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // A comment is known by its first mark, before any quote in it is read as one.
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#') continue;
        std::string why;
        if (!Tokenize(line, args, why)) return fail(why);
        // args[0] exists: blank lines were skipped above, using the same blanks as Tokenize.
        auto it = Shapes().find(args[0]);
        if (it == Shapes().end()) return fail("unknown command '" + args[0] + "'");
        const Shape& shape = it->second;
        // The command word counts too: waitlog wants 1 + 1 + 1 = 3 arguments.
        const size_t want = 1 + size_t(shape.numbers) + (shape.text ? 1 : 0);
        if (args.size() != want) return fail("expected '" + std::string(shape.usage) + "'");
        ScriptCommand cmd{shape.op, lineNo};
        for (int k = 0; k < shape.numbers; ++k) {
            double v = 0;
            if (!Number(args[size_t(1 + k)], v))
                return fail("'" + args[size_t(1 + k)] + "' is not a number in '" + shape.usage + "'");
            cmd.numbers.push_back(v);
        }
        if (shape.text) cmd.text = args.back();
        // For these commands the last number is a time, held to kMaxSeconds in the switch below
        // and left out of the coordinate check.
        const bool lastIsSeconds =
            shape.op == Op::Wait || shape.op == Op::WaitLog || shape.op == Op::Drag || shape.op == Op::Pinch;
        // Frames is exempt because kMaxFrames is larger than kMaxCoordinate. For drag the loop
        // tests numbers 0 to 3 and leaves number 4, the seconds; for wait it tests none. Finger
        // ids, pinch distances and angles pass through this bound as well.
        if (shape.op != Op::Frames)
            for (size_t k = 0; k + (lastIsSeconds ? 1 : 0) < cmd.numbers.size(); ++k)
                if (std::fabs(cmd.numbers[k]) > kMaxCoordinate)
                    return fail("coordinate " + args[1 + k] + " is outside -" + std::to_string(int(kMaxCoordinate)) +
                                ".." + std::to_string(int(kMaxCoordinate)));
        switch (shape.op) {
            case Op::WaitLog:
                // An empty text is found in any line, so the wait would end on whatever was logged
                // next.
                if (cmd.text.empty()) return fail("expected '" + std::string(shape.usage) + "'");
                [[fallthrough]];
            case Op::Wait:
            case Op::Drag:
            case Op::Pinch:
                // Numbers 2 and 3 are the start and end distance; the two angles after them may be
                // negative.
                if (shape.op == Op::Pinch && (cmd.numbers[2] < 0 || cmd.numbers[3] < 0))
                    return fail("finger distances must not be negative");
                if (cmd.numbers.back() < 0) return fail("seconds must not be negative");
                // args[0] is the command, so the last number as the script spelled it sits at
                // index shape.numbers: args[5] for drag.
                if (cmd.numbers.back() > kMaxSeconds)
                    return fail("seconds must be at most " + std::to_string(int(kMaxSeconds)) + ", not " +
                                args[size_t(shape.numbers)]);
                break;
            case Op::Frames: {
                if (cmd.numbers[0] < 0 || cmd.numbers[0] != std::floor(cmd.numbers[0]))
                    return fail("frames must be a whole number, 0 or more");
                // A value that WholeNumber cannot give as an int is refused like one above
                // kMaxFrames.
                const auto frames = WholeNumber<int>(cmd.numbers[0]);
                if (!frames || *frames > kMaxFrames)
                    return fail("frames must be at most " + std::to_string(kMaxFrames) + ", not " + args[1]);
                break;
            }
            case Op::Focus:
                if (cmd.text != "lost" && cmd.text != "gained") return fail("expected 'focus lost|gained'");
                // The runner reads only the flag, not the word.
                cmd.flag = cmd.text == "gained";
                break;
            case Op::Network:
                if (cmd.text != "on" && cmd.text != "off") return fail("expected 'network on|off'");
                cmd.flag = cmd.text == "on";
                break;
            case Op::FingerDown:
            case Op::FingerMove:
            case Op::FingerUp:
                // ScriptRunner casts the id to int and hands it to Input without a check of its
                // own, so fractions such as 1.5 and ids from kMaxPointers up must stop here.
                if (cmd.numbers[0] < 0 || cmd.numbers[0] >= Input::kMaxPointers ||
                    cmd.numbers[0] != std::floor(cmd.numbers[0]))
                    return fail("finger id must be a whole number 0.." + std::to_string(Input::kMaxPointers - 1) +
                                ", not " + args[1]);
                break;
            case Op::Wheel:
                if (std::fabs(cmd.numbers[0]) > kMaxWheelNotches)
                    return fail("wheel notches must be within ±" + std::to_string(int(kMaxWheelNotches)));
                break;
            case Op::Key:
            case Op::KeyDown:
            case Op::KeyUp:
                // SDL's key names ("Escape", "AC Back", "A", ...): a name it does not know would press nothing.
                if (cmd.text.empty()) return fail("expected '" + std::string(shape.usage) + "'");
                // Looked up now so that a misspelt key fails before a single frame has run.
                if (SDL_GetKeyFromName(cmd.text.c_str()) == SDLK_UNKNOWN)
                    return fail("unknown key '" + EscapedForLog(cmd.text) + "'");
                break;
            case Op::TapNode:
            case Op::Screenshot:
            case Op::Dump:
                if (cmd.text.empty()) return fail("expected '" + std::string(shape.usage) + "'");
                break;
            // Pointer commands need no more than the coordinate bound, and `text ""` is allowed.
            default:
                break;
        }
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

}  // namespace vel
