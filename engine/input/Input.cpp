/*
 * Turns injected events into per-frame input state. The injection calls only append to queue_;
 * BeginFrame, run by the engine's Input phase, clears last frame's edges and applies events from
 * the front until one would give the same pointer or key both a press and a release edge. That
 * event and those behind it wait for the next frame. Pointer 0 lives in plain members, further
 * pointers in maps and sets keyed by id through ApplyExtra, and keys in sets of lower-case names.
 * The query methods just read this state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Engine.h"

namespace vel {

Input::Input(Engine& engine) : engine_(engine) {
    // The hook captures this, so the destructor has to remove it before the object goes away.
    hook_ = engine_.AddPhaseHook(FramePhase::Input, [this] { BeginFrame(); });
}

Input::~Input() { engine_.RemovePhaseHook(hook_); }

Input& Input::Get() {
    Engine& engine = Engine::Get();
    if (auto* input = engine.Service<Input>()) return *input;
    return engine.SetService(std::make_unique<Input>(engine));
}

std::string Input::Canonical(std::string_view name) {
    std::string out(name);
    // Takes unsigned char because std::tolower is undefined for negative char values. Injection
    // and queries both pass through here, which is what makes key names match regardless of case.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return out;
}

void Input::PointerDown(int id, Vec2 screen) {
    if (ValidId(id)) queue_.push_back({Kind::PointerDown, screen, {}, id});
}
void Input::PointerMove(int id, Vec2 screen) {
    if (ValidId(id)) queue_.push_back({Kind::PointerMove, screen, {}, id});
}
void Input::PointerUp(int id, Vec2 screen) {
    if (ValidId(id)) queue_.push_back({Kind::PointerUp, screen, {}, id});
}
void Input::Wheel(Vec2 notches) {
    // A NaN or infinity would spoil the frame's whole wheel sum, so it is dropped here.
    if (std::isfinite(notches.x) && std::isfinite(notches.y) && (notches.x != 0 || notches.y != 0))
        queue_.push_back({Kind::Wheel, notches, {}});
}
void Input::KeyDown(std::string_view name) {
    if (!name.empty()) queue_.push_back({Kind::KeyDown, {}, Canonical(name)});
}
void Input::KeyUp(std::string_view name) {
    if (!name.empty()) queue_.push_back({Kind::KeyUp, {}, Canonical(name)});
}
void Input::Text(std::string_view utf8) {
    // Kept as typed; only key names are lower-cased.
    if (!utf8.empty()) queue_.push_back({Kind::Text, {}, std::string(utf8)});
}

// Queues releases instead of clearing the held state, so game code still sees the WentUp edges. If
// "a" is held and the queue has its release followed by a press of "b", only a release for "b" is
// added.
void Input::ReleaseAll() {
    // What is held once the queue has run: replay the queue's presses and releases.
    std::map<int, Vec2> pointers = extraHeld_;  // id → where it is
    if (pointerHeld_) pointers[0] = pointerPosition_;
    // Tracks positions for pointers that are not held too, starting from the last applied ones.
    std::map<int, Vec2> last = extraLast_;
    last[0] = pointerPosition_;
    std::set<std::string> keys = keysHeld_;
    for (const Event& e : queue_) {
        if (e.kind == Kind::PointerDown || e.kind == Kind::PointerMove || e.kind == Kind::PointerUp) {
            last[e.pointer] = e.position;
            if (e.kind == Kind::PointerDown) pointers[e.pointer] = e.position;
            if (e.kind == Kind::PointerMove && pointers.contains(e.pointer)) pointers[e.pointer] = e.position;
            if (e.kind == Kind::PointerUp) pointers.erase(e.pointer);
        }
        if (e.kind == Kind::KeyDown) keys.insert(e.data);
        if (e.kind == Kind::KeyUp) keys.erase(e.data);
    }
    // Releasing at the latest queued position keeps the release from moving the pointer. If the
    // press is itself still queued, BeginFrame puts the release one frame after it.
    for (const auto& [id, at] : pointers) PointerUp(id, last[id]);
    for (const auto& k : keys) KeyUp(k);
}

Vec2 Input::FromTopLeft(Vec2 topLeft) const {
    // With a screen height of 1920, a y of 100 from the top becomes 1820 from the bottom.
    return {topLeft.x, static_cast<float>(engine_.app().screenHeight) - topLeft.y};
}

bool Input::PointerHeld(int id) const { return id == 0 ? pointerHeld_ : extraHeld_.contains(id); }
bool Input::PointerWentDown(int id) const { return id == 0 ? pointerWentDown_ : extraWentDown_.contains(id); }
bool Input::PointerWentUp(int id) const { return id == 0 ? pointerWentUp_ : extraWentUp_.contains(id); }
Vec2 Input::PointerPosition(int id) const {
    if (id == 0) return pointerPosition_;
    const auto it = extraLast_.find(id);
    // An id that has had no event yet reports (0, 0).
    return it == extraLast_.end() ? Vec2{} : it->second;
}

std::vector<int> Input::heldPointers() const {
    std::vector<int> out;
    if (pointerHeld_) out.push_back(0);
    // The map is ordered by id and holds only ids from 1 up, so adding 0 first keeps the list
    // sorted.
    for (const auto& [id, at] : extraHeld_) out.push_back(id);
    return out;
}

bool Input::KeyWentDown(std::string_view name) const { return keysWentDown_.contains(Canonical(name)); }
bool Input::KeyHeld(std::string_view name) const { return keysHeld_.contains(Canonical(name)); }
bool Input::KeyWentUp(std::string_view name) const { return keysWentUp_.contains(Canonical(name)); }

void Input::BeginFrame() {
    // Edges, wheel and text are reset even when the queue is empty, which limits them to one
    // frame; held state and positions carry over.
    pointerWentDown_ = pointerWentUp_ = false;
    extraWentDown_.clear();
    extraWentUp_.clear();
    wheel_ = {};
    keysWentDown_.clear();
    keysWentUp_.clear();
    text_.clear();

    size_t used = 0;
    for (; used < queue_.size(); ++used) {
        const Event& e = queue_[used];
        // One edge of each kind per frame: a release after a press, or a press
        // after a release, waits for the next frame (and so does all behind it).
        if (e.kind == Kind::PointerUp && PointerWentDown(e.pointer)) break;
        // Down, up, down queued together take three frames: N, N+1 and N+2. The test reads the
        // recorded edges, so a release that changed nothing holds nothing back.
        if (e.kind == Kind::PointerDown && PointerWentUp(e.pointer)) break;
        // Key, text and wheel events keep the default pointer 0 and so go on to the switch below.
        if (e.pointer != 0) {
            ApplyExtra(e);
            continue;
        }
        // The check is per key: a press of one key and a release of another can share a frame.
        if (e.kind == Kind::KeyUp && keysWentDown_.contains(e.data)) break;
        if (e.kind == Kind::KeyDown && keysWentUp_.contains(e.data)) break;
        switch (e.kind) {
            case Kind::PointerDown:
                pointerPosition_ = e.position;
                // A press while already held only updates the position and raises no new edge.
                if (!pointerHeld_) pointerWentDown_ = pointerHeld_ = true;
                break;
            case Kind::PointerMove:
                pointerPosition_ = e.position;
                break;
            case Kind::PointerUp:
                pointerPosition_ = e.position;
                if (pointerHeld_) {
                    pointerHeld_ = false;
                    pointerWentUp_ = true;
                }
                break;
            case Kind::KeyDown:
                // insert reports false for a key already held, so repeated KeyDown events give a
                // single WentDown edge.
                if (keysHeld_.insert(e.data).second) keysWentDown_.insert(e.data);
                break;
            case Kind::KeyUp:
                // erase returns 0 for a key that was not held, so a stray release leaves no edge.
                if (keysHeld_.erase(e.data) > 0) keysWentUp_.insert(e.data);
                break;
            case Kind::Text:
                text_ += e.data;
                break;
            case Kind::Wheel:
                wheel_ = wheel_ + e.position;
                break;
        }
    }
    // Removes just the applied events; the one that stopped the loop is first in line next frame.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));
}

void Input::ApplyExtra(const Event& e) {
    // Recorded whether or not the pointer is held, so PointerPosition keeps answering after a
    // release.
    extraLast_[e.pointer] = e.position;
    switch (e.kind) {
        case Kind::PointerDown:
            // emplace leaves an existing entry alone, so a second press raises no edge; its new
            // position is still in extraLast_.
            if (extraHeld_.emplace(e.pointer, e.position).second) extraWentDown_.insert(e.pointer);
            break;
        case Kind::PointerMove:
            // Being in extraHeld_ is what marks a pointer as held, so a move must update an entry
            // and not create one.
            if (auto it = extraHeld_.find(e.pointer); it != extraHeld_.end()) it->second = e.position;
            break;
        case Kind::PointerUp:
            if (extraHeld_.erase(e.pointer) > 0) extraWentUp_.insert(e.pointer);
            break;
        default:
            break;
    }
}

}  // namespace vel
