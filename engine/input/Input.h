#pragma once
// Input: the pointers, the mouse wheel, the keys and the typed text, frame by frame.
//
// Index
//   1. Injection   — the only way events get in (SDL event pump, script runner, tests)
//   2. Frame state — what game code reads during a frame
//
// Coordinates: virtual-screen pixels, origin at the bottom-left, y up
// (1080×1920 unless AppSettings says otherwise). Scripts that count from the
// top-left convert with FromTopLeft.
//
// Frames. Injected events wait in a queue; the engine's Input phase (step 2 of
// Engine::Step) applies them, so everything injected before Step() N is seen
// during frame N:
//   - pointerWentDown / pointerWentUp / KeyWentDown / KeyWentUp are true for
//     exactly that one frame, and false again from frame N+1;
//   - pointerHeld / KeyHeld hold from frame N until the frame the release is
//     applied (in that frame Held is already false and WentUp true);
//   - textThisFrame is the text injected before frame N, cleared at N+1.
// A press and its release injected between the same two frames are spread
// over two frames (down in N, up in N+1), so a quick click is never lost:
// every press is held for at least one frame; likewise a release and a new
// press. Events behind a held-back one wait with it, keeping their order. A second press without a
// release, or a release without a press, only moves the pointer.
// Inject between frames or from code that runs before the Input phase; events
// injected during a frame are seen in the next one.
//
// More pointers. The primary pointer is pointer 0: the mouse, or the first
// finger down. Where a device has more (a touch screen), every further finger
// is a pointer of its own, id 1..kMaxPointers-1, with the same frame rules as
// the primary one, kept per id (its press and release are spread over two
// frames, and so on). Only the primary pointer drives the UI; the others are
// for gestures (a pinch, a twist). heldPointers() lists every pointer held
// this frame, the primary one first when held.
//
// The wheel: Wheel(notches) adds up; wheelThisFrame() is the sum injected
// before frame N, cleared at N+1 (x: to the right, y: away from the player).
//
// Key names are the names SDL gives ("Escape", "Return", "Backspace", "A",
// "Space", "Left Shift", ...), matched without regard to case.
//
// The service is attached to the Engine: Input::Get() returns the current
// engine's, installing one on first use.
//
// Usage:
//     // script runner, "tap X Y" with top-left coordinates:
//     auto& in = vel::Input::Get();
//     in.PointerDown(in.FromTopLeft({x, y}));
//     in.PointerUp(in.FromTopLeft({x, y}));   // seen one frame after the press
//     // game code, during a frame:
//     if (in.pointerWentDown()) Select(in.pointerPosition());

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace vel {

class Engine;

class Input {
  public:
    // Registers the Input-phase hook on `engine`; removed again on destruction.
    explicit Input(Engine& engine);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The current engine's Input service; attaches a new one when it has none.
    static Input& Get();

    // Pointer ids: 0 is the primary pointer, 1..kMaxPointers-1 further fingers.
    static constexpr int kMaxPointers = 10;

    // 1. Injection -----------------------------------------------------------
    void PointerDown(Vec2 screen) { PointerDown(0, screen); }
    void PointerMove(Vec2 screen) { PointerMove(0, screen); }
    void PointerUp(Vec2 screen) { PointerUp(0, screen); }
    // Pointer `id` (an id outside 0..kMaxPointers-1 is ignored).
    void PointerDown(int id, Vec2 screen);
    void PointerMove(int id, Vec2 screen);
    void PointerUp(int id, Vec2 screen);
    // Wheel notches (fractions for smooth wheels and touch pads).
    void Wheel(Vec2 notches);
    void KeyDown(std::string_view name);
    void KeyUp(std::string_view name);
    // UTF-8 text typed (appended to the frame's text).
    void Text(std::string_view utf8);
    // Releases every pointer and every held key (a lost focus never sends them).
    void ReleaseAll();
    // Top-left screen pixels to this class's bottom-left ones.
    Vec2 FromTopLeft(Vec2 topLeft) const;

    // 2. Frame state ---------------------------------------------------------
    bool pointerWentDown() const { return pointerWentDown_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerWentUp() const { return pointerWentUp_; }
    // The last known position (kept after release; hover moves it too).
    Vec2 pointerPosition() const { return pointerPosition_; }
    // Any pointer by id (0: the same as the primary pointer's above).
    bool PointerHeld(int id) const;
    bool PointerWentDown(int id) const;
    bool PointerWentUp(int id) const;
    Vec2 PointerPosition(int id) const;
    // Every pointer held this frame, by increasing id.
    std::vector<int> heldPointers() const;
    // Whether any pointer (the primary or another) is held.
    bool anyPointerHeld() const { return pointerHeld_ || !extraHeld_.empty(); }
    // Whether any pointer was released this frame.
    bool anyPointerWentUp() const { return pointerWentUp_ || !extraWentUp_.empty(); }
    Vec2 wheelThisFrame() const { return wheel_; }
    bool KeyWentDown(std::string_view name) const;
    bool KeyHeld(std::string_view name) const;
    bool KeyWentUp(std::string_view name) const;
    bool anyKeyWentDown() const { return !keysWentDown_.empty(); }
    const std::string& textThisFrame() const { return text_; }
    // Events waiting for the next Input phase.
    size_t pendingCount() const { return queue_.size(); }

    // Applies the queue: the Input phase. Called by the engine's hook.
    void BeginFrame();

  private:
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Wheel };
    struct Event {
        Kind kind;
        Vec2 position;     // pointer position or wheel notches
        std::string data;  // key name (lower case) or text
        int pointer = 0;
    };
    static bool ValidId(int id) { return id >= 0 && id < kMaxPointers; }
    static std::string Canonical(std::string_view name);
    void ApplyExtra(const Event& e);

    Engine& engine_;
    int hook_ = 0;
    std::vector<Event> queue_;
    bool pointerWentDown_ = false, pointerHeld_ = false, pointerWentUp_ = false;
    Vec2 pointerPosition_{};
    // Pointers 1.. : held ones with their positions, and this frame's edges.
    std::map<int, Vec2> extraHeld_, extraLast_;
    std::set<int> extraWentDown_, extraWentUp_;
    Vec2 wheel_{};
    std::set<std::string> keysHeld_, keysWentDown_, keysWentUp_;
    std::string text_;
};

}  // namespace vel
