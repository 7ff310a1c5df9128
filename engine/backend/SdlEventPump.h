#pragma once
// SdlEventPump: drains SDL's event queue once a frame and turns it into Input
// injections and application events. The app's main loop calls Poll() before
// Engine::Step() and forwards the returned events (Forward does it).
//
// - Mouse (left button) and the first finger drive the primary pointer
//   (pointer 0). A finger that goes down while another holds the primary
//   pointer is a further pointer (1, 2, ...: the lowest id free), so two
//   fingers reach the game as two pointers; fingers past Input::kMaxPointers
//   are ignored, and so is every finger while the mouse button is down.
//   SDL's mouse events made up from touches are ignored (the finger events
//   already count), and so are its touches made up from the mouse.
// - The mouse wheel becomes Input::Wheel (notches; SDL's "flipped" direction
//   turned back, so y is always away from the player).
// - Positions go through the ScreenMapping given by the video backend: window
//   pixels (SDL's, origin top-left) to virtual-screen pixels, origin
//   bottom-left. Without one, the window is taken to show the whole virtual
//   screen (AppSettings size) stretched, y flipped.
// - Keys: a press, not SDL's auto-repeat, becomes Input::KeyDown(SDL key name);
//   text typed becomes Input::Text. A lost focus releases every held key and
//   the pointer (Input::ReleaseAll), since their releases never arrive.
// - Window events: minimised → Pause(true), restored/shown after that →
//   Pause(false); focus lost/gained → Focus(false/true); close or SDL_QUIT →
//   Quit. Android's background/foreground notices map to Pause too.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace vel {

class Engine;
class Input;

struct AppEvent {
    enum class Kind { Pause, Focus, Quit };
    Kind kind;
    bool value = false;  // Pause: paused; Focus: focused; Quit: unused
    bool operator==(const AppEvent&) const = default;
};

class SdlEventPump {
  public:
    // windowPixels: SDL window coordinates; windowId: SDL's id of that window.
    using ScreenMapping = std::function<Vec2(Vec2 windowPixels, uint32_t windowId)>;

    // Injects into `input`, which must outlive the pump. SDL's video or events
    // subsystem must be initialised before Poll().
    explicit SdlEventPump(Input& input, ScreenMapping mapping = {});

    void SetMapping(ScreenMapping mapping) { mapping_ = std::move(mapping); }

    // Handles every queued SDL event; returns the application events in the order they came.
    std::vector<AppEvent> Poll();

    // Sends app events to the engine: Pause → SendAppPause, Focus → SendAppFocus,
    // Quit → RequestQuit (the loop then ends and the app sends SendAppQuit once).
    static void Forward(const std::vector<AppEvent>& events, Engine& engine);

  private:
    Vec2 ToScreen(Vec2 windowPixels, uint32_t windowId) const;
    Vec2 FingerToWindow(float nx, float ny, uint32_t windowId) const;

    Input& input_;
    ScreenMapping mapping_;
    std::optional<int64_t> finger_;   // SDL finger id holding the primary pointer
    std::map<int64_t, int> fingers_;  // SDL finger id → pointer id (1..), the further fingers
    bool mouseDown_ = false;
    bool minimised_ = false;
};

}  // namespace vel
