/*
 * Drains SDL's event queue and splits it in two. Pointer, wheel, key and text events go into Input
 * during Poll, while pause, focus and quit are returned as a list that Forward passes on to the
 * engine. Mouse and touch share pointer 0: mouseDown_ and finger_ record which of them holds it,
 * and fingers_ maps further fingers to higher pointer ids. This state lives from one Poll to the
 * next, since a press and its release often arrive in different calls. Each returned list should
 * be forwarded, because the pump does not repeat its events.
 */
#include "engine/backend/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace vel {

SdlEventPump::SdlEventPump(Input& input, ScreenMapping mapping) : input_(input), mapping_(std::move(mapping)) {}

// A mapping given to the constructor replaces all of this. Otherwise the position is scaled from
// window to virtual screen and y is flipped to count from the bottom. With a 1080x1920 screen in a
// 540x960 window the scale is 2, so (100, 200) becomes (200, 1520).
Vec2 SdlEventPump::ToScreen(Vec2 windowPixels, uint32_t windowId) const {
    if (mapping_) return mapping_(windowPixels, windowId);
    const AppSettings& app = Engine::Get().app();
    int w = app.screenWidth, h = app.screenHeight;
    // An id without a window leaves w and h at the screen size, which means a scale of 1.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return windowPixels;
    const float sx = static_cast<float>(app.screenWidth) / static_cast<float>(w);
    const float sy = static_cast<float>(app.screenHeight) / static_cast<float>(h);
    return {windowPixels.x * sx, static_cast<float>(app.screenHeight) - windowPixels.y * sy};
}

// Gives fingers the same units as the mouse, so both can go through ToScreen: (0.5, 0.25) in a
// 540x960 window is (270, 240).
Vec2 SdlEventPump::FingerToWindow(float nx, float ny, uint32_t windowId) const {
    // Finger coordinates are 0..1 across the window.
    int w = Engine::Get().app().screenWidth, h = Engine::Get().app().screenHeight;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    return {nx * static_cast<float>(w), ny * static_cast<float>(h)};
}

std::vector<AppEvent> SdlEventPump::Poll() {
    std::vector<AppEvent> out;
    // Closing the last window sends both a window close and SDL_QUIT: one Quit.
    auto pushQuit = [&out] {
        // The list is new for each Poll, so repeats are folded within one call only.
        if (std::find(out.begin(), out.end(), AppEvent{AppEvent::Kind::Quit}) == out.end())
            out.push_back({AppEvent::Kind::Quit});
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // SDL also reports touches as mouse events; taking those would press twice for one
                // finger. A real mouse is ignored too while a finger holds pointer 0.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
                const Vec2 p = ToScreen({float(e.button.x), float(e.button.y)}, e.button.windowID);
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    mouseDown_ = true;
                    input_.PointerDown(p);
                } else if (mouseDown_) {
                    // A release counts only if its press was passed on. The press may have been
                    // ignored because of a finger, or already released when focus was lost.
                    mouseDown_ = false;
                    input_.PointerUp(p);
                }
                break;
            }
            case SDL_MOUSEMOTION:
                // Moves pass with no button held as well, so Input follows a hovering mouse.
                if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
                input_.PointerMove(ToScreen({float(e.motion.x), float(e.motion.y)}, e.motion.windowID));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // made up from the mouse
                const int64_t id = static_cast<int64_t>(e.tfinger.fingerId);
                const Vec2 p =
                    ToScreen(FingerToWindow(e.tfinger.x, e.tfinger.y, e.tfinger.windowID), e.tfinger.windowID);
                if (e.type == SDL_FINGERDOWN) {
                    // A finger refused here is not recorded, so its later moves and its release
                    // match neither branch below and are dropped.
                    if (mouseDown_ || (finger_ && *finger_ == id) || fingers_.contains(id)) break;
                    if (!finger_) {
                        // The first finger becomes the primary pointer. If it lifts while another
                        // holds pointer 1, that one keeps its id and the next new finger takes
                        // pointer 0.
                        finger_ = id;
                        input_.PointerDown(p);
                        break;
                    }
                    // A further finger: the lowest pointer id no other finger holds.
                    for (int pointer = 1; pointer < Input::kMaxPointers; ++pointer) {
                        // With pointers 1 and 2 held, lifting 1 makes it the next id given out.
                        // When no id is free the loop ends without an entry and the finger is
                        // ignored until it is put down again.
                        const bool taken = std::any_of(fingers_.begin(), fingers_.end(),
                                                       [pointer](const auto& f) { return f.second == pointer; });
                        if (taken) continue;
                        fingers_[id] = pointer;
                        input_.PointerDown(pointer, p);
                        break;
                    }
                } else if (finger_ && *finger_ == id) {
                    if (e.type == SDL_FINGERMOTION) {
                        input_.PointerMove(p);
                    } else {
                        finger_.reset();
                        input_.PointerUp(p);
                    }
                } else if (auto it = fingers_.find(id); it != fingers_.end()) {
                    if (e.type == SDL_FINGERMOTION) {
                        input_.PointerMove(it->second, p);
                    } else {
                        // The pointer id is read from the entry, so the release must come before
                        // the erase.
                        input_.PointerUp(it->second, p);
                        fingers_.erase(it);
                    }
                }
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // A flipped wheel (natural scrolling) reports the opposite sign; this turns it
                // back.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input_.Wheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
                break;
            }
            case SDL_KEYDOWN:
                // A held key repeats its down event; Input gets only the first. The names are the
                // ones scripts use in `key`.
                if (!e.key.repeat) input_.KeyDown(SDL_GetKeyName(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                input_.KeyUp(SDL_GetKeyName(e.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                input_.Text(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // Hiding and minimising can both be reported for one action, and the
                        // background events below share this flag, so one pause is matched by one
                        // resume.
                        if (!minimised_) {
                            minimised_ = true;
                            out.push_back({AppEvent::Kind::Pause, true});
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (minimised_) {
                            minimised_ = false;
                            out.push_back({AppEvent::Kind::Pause, false});
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // The releases may go to another window and never arrive here. The records
                        // are cleared along with Input, so a late release or finger move finds no
                        // holder and is dropped.
                        input_.ReleaseAll();
                        mouseDown_ = false;
                        finger_.reset();
                        fingers_.clear();
                        out.push_back({AppEvent::Kind::Focus, false});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        out.push_back({AppEvent::Kind::Focus, true});
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        pushQuit();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (!minimised_) {
                    minimised_ = true;
                    out.push_back({AppEvent::Kind::Pause, true});
                }
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (minimised_) {
                    minimised_ = false;
                    out.push_back({AppEvent::Kind::Pause, false});
                }
                break;
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                pushQuit();
                break;
            default:
                break;
        }
    }
    return out;
}

// Keeps the order in which the events came. Quit only sets the request; OnAppQuit is not sent from
// here.
void SdlEventPump::Forward(const std::vector<AppEvent>& events, Engine& engine) {
    for (const AppEvent& e : events) {
        switch (e.kind) {
            case AppEvent::Kind::Pause:
                engine.SendAppPause(e.value);
                break;
            case AppEvent::Kind::Focus:
                engine.SendAppFocus(e.value);
                break;
            case AppEvent::Kind::Quit:
                engine.RequestQuit();
                break;
        }
    }
}

}  // namespace vel
