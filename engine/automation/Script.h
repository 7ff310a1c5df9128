#pragma once
// Script: an automation script, parsed. One command a line; blank lines and
// lines starting with '#' are skipped; arguments are separated by spaces and
// may be quoted ("a b", with \" \\ \n escapes).
//
//   wait SECONDS            run frames until that much time has passed
//   frames N                run N frames
//   waitlog SECONDS "TEXT"  run frames until a log line holding TEXT is written
//                           (after the line the previous waitlog matched), at
//                           most SECONDS of wall-clock time: what a worker
//                           thread does takes real time, however fast frames go
//   tap X Y                 pointer down, a frame, pointer up, a frame
//   down X Y / move X Y / up X Y     one pointer event, then a frame
//   drag X1 Y1 X2 Y2 SECONDS         down, moves over that time, up
//   tapnode NAME            tap the centre of the active node of that name
//   key NAME                key down, a frame, key up, a frame (SDL key names)
//   keydown NAME / keyup NAME        one key event, then a frame (a held Shift)
//   fingerdown ID X Y / fingermove ID X Y / fingerup ID X Y
//                           one event of pointer ID (0 the primary pointer,
//                           1.. further fingers), then a frame
//   pinch X Y D1 D2 A1 A2 SECONDS    two fingers about (X, Y), D1 px apart on a
//                           line at A1 degrees (counter-clockwise on the
//                           screen), pointer 0 down then a frame, pointer 1
//                           down then a frame, both moving to D2 px at A2
//                           over that time, pointer 1 up, a frame, pointer 0
//                           up, a frame
//   wheel NOTCHES           the mouse wheel turned (positive: away from the
//                           player) at the pointer, then a frame
//   text "..."              typed text, then a frame
//   screenshot FILE         the virtual screen as a PNG
//   dump FILE               the loaded scenes' node tree as JSON
//   pause / resume          the application goes to the background / comes back
//   focus lost|gained       the application loses / regains focus
//   network on|off          simulated network reachability
//   quit                    the application quits
// Coordinates are virtual screen pixels from the top-left.
//
// Parse checks every line before anything runs; the first bad line gives
// "line N: <why>". Numbers are bounded: seconds 0..kMaxSeconds, frames a whole
// number 0..kMaxFrames, coordinates within ±kMaxCoordinate.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

struct ScriptCommand {
    enum class Op {
        Wait,
        Frames,
        WaitLog,
        Tap,
        Down,
        Move,
        Up,
        Drag,
        TapNode,
        Key,
        KeyDown,
        KeyUp,
        FingerDown,
        FingerMove,
        FingerUp,
        Pinch,
        Wheel,
        Text,
        Screenshot,
        Dump,
        Pause,
        Resume,
        Focus,
        Network,
        Quit
    };
    Op op;
    int line = 0;                 // 1-based line in the file
    std::vector<double> numbers;  // coordinates, seconds, frames
    std::string text;             // node name, key name, text, file
    bool flag = false;            // focus gained / network on
};

struct Script {
    static constexpr double kMaxSeconds = 3600;       // an hour
    static constexpr int kMaxFrames = 216000;         // an hour at 60 frames a second
    static constexpr double kMaxCoordinate = 100000;  // far past any screen
    static constexpr double kMaxWheelNotches = 1000;  // one command's turn of the wheel

    std::vector<ScriptCommand> commands;

    // The parsed script, or nullopt with "line N: ..." in *error.
    static std::optional<Script> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace vel
