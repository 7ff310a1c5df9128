// Automation scripts: any text parses or is refused with "line N: ..."; a
// parsed script written back out (numbers in full precision, texts quoted
// with escapes) parses to the same commands, and every number is finite.
#include <charconv>
#include <cmath>

#include "engine/automation/Script.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Op = vel::ScriptCommand::Op;

// Each word must be one that Script::Parse accepts for that op, because Written's output goes
// straight back into the parser. The switch has no default, so compilers that warn about unhandled
// enumerators can point out a new op.
const char* OpName(Op op) {
    switch (op) {
        case Op::Wait:
            return "wait";
        case Op::Frames:
            return "frames";
        case Op::WaitLog:
            return "waitlog";
        case Op::Tap:
            return "tap";
        case Op::Down:
            return "down";
        case Op::Move:
            return "move";
        case Op::Up:
            return "up";
        case Op::Drag:
            return "drag";
        case Op::TapNode:
            return "tapnode";
        case Op::Key:
            return "key";
        case Op::KeyDown:
            return "keydown";
        case Op::KeyUp:
            return "keyup";
        case Op::FingerDown:
            return "fingerdown";
        case Op::FingerMove:
            return "fingermove";
        case Op::FingerUp:
            return "fingerup";
        case Op::Pinch:
            return "pinch";
        case Op::Wheel:
            return "wheel";
        case Op::Text:
            return "text";
        case Op::Screenshot:
            return "screenshot";
        case Op::Dump:
            return "dump";
        case Op::Pause:
            return "pause";
        case Op::Resume:
            return "resume";
        case Op::Focus:
            return "focus";
        case Op::Network:
            return "network";
        case Op::Quit:
            return "quit";
    }
    return "?";
}

// Written and the final comparison both use this list, so an op that carries text but is missing
// here could lose it unnoticed.
bool HasText(Op op) {
    return op == Op::WaitLog || op == Op::TapNode || op == Op::Key || op == Op::KeyDown || op == Op::KeyUp ||
           op == Op::Text || op == Op::Screenshot || op == Op::Dump;
}

// A newline becomes the two characters \n, which keeps a command on one line; quotes and
// backslashes get a backslash in front, so a"b turns into "a\"b".
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string Written(const vel::Script& script) {
    std::string out;
    for (const auto& c : script.commands) {
        out += OpName(c.op);
        for (double n : c.numbers) {
            char buf[64];
            // With no format given, to_chars writes the shortest text that reads back as the same
            // double, such as 0.1, and the exact comparison of numbers relies on that. A double
            // needs at most 24 characters this way, so the buffer is large enough; no terminator
            // is written, hence the append up to end.
            auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
            out += ' ';
            out.append(buf, end);
        }
        if (HasText(c.op)) out += ' ' + Quoted(c.text);
        if (c.op == Op::Focus) out += c.flag ? " gained" : " lost";
        if (c.op == Op::Network) out += c.flag ? " on" : " off";
        out += '\n';
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto script = vel::Script::Parse(AsText(data, size), &error);
    if (!script) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0, "a refused script names its line");
        return 0;
    }
    // Comes before the writing, since to_chars would spell out inf or nan and a NaN never equals
    // itself.
    for (const auto& c : script->commands)
        for (double n : c.numbers) FUZZ_CHECK(std::isfinite(n), "every number is finite");
    const std::string text = Written(*script);
    auto again = vel::Script::Parse(text, &error);
    FUZZ_CHECK(again.has_value(), "a written script parses");
    // Must hold before the loop, which uses one index for both lists.
    FUZZ_CHECK(again->commands.size() == script->commands.size(), "same number of commands");
    for (size_t i = 0; i < script->commands.size(); ++i) {
        const auto& a = script->commands[i];
        const auto& b = again->commands[i];
        FUZZ_CHECK(a.op == b.op && a.numbers == b.numbers && a.flag == b.flag, "same command");
        // Written leaves out the text of other ops, so there is nothing to compare for them.
        if (HasText(a.op)) FUZZ_CHECK(a.text == b.text, "same text");
    }
    return 0;
}
