#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"

namespace vel {

Input::Input(Engine& engine) : engine_(engine) {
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
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return out;
}

void Input::PointerDown(Vec2 screen) { queue_.push_back({Kind::PointerDown, screen, {}}); }
void Input::PointerMove(Vec2 screen) { queue_.push_back({Kind::PointerMove, screen, {}}); }
void Input::PointerUp(Vec2 screen) { queue_.push_back({Kind::PointerUp, screen, {}}); }
void Input::KeyDown(std::string_view name) {
    if (!name.empty()) queue_.push_back({Kind::KeyDown, {}, Canonical(name)});
}
void Input::KeyUp(std::string_view name) {
    if (!name.empty()) queue_.push_back({Kind::KeyUp, {}, Canonical(name)});
}
void Input::Text(std::string_view utf8) {
    if (!utf8.empty()) queue_.push_back({Kind::Text, {}, std::string(utf8)});
}

void Input::ReleaseAll() {
    // What is held once the queue has run: replay the queue's presses and releases.
    bool pointer = pointerHeld_;
    std::set<std::string> keys = keysHeld_;
    Vec2 at = pointerPosition_;
    for (const Event& e : queue_) {
        if (e.kind == Kind::PointerDown) pointer = true;
        if (e.kind == Kind::PointerUp) pointer = false;
        if (e.kind == Kind::PointerDown || e.kind == Kind::PointerMove || e.kind == Kind::PointerUp) at = e.position;
        if (e.kind == Kind::KeyDown) keys.insert(e.data);
        if (e.kind == Kind::KeyUp) keys.erase(e.data);
    }
    if (pointer) PointerUp(at);
    for (const auto& k : keys) KeyUp(k);
}

Vec2 Input::FromTopLeft(Vec2 topLeft) const {
    return {topLeft.x, static_cast<float>(engine_.app().screenHeight) - topLeft.y};
}

bool Input::KeyWentDown(std::string_view name) const { return keysWentDown_.contains(Canonical(name)); }
bool Input::KeyHeld(std::string_view name) const { return keysHeld_.contains(Canonical(name)); }
bool Input::KeyWentUp(std::string_view name) const { return keysWentUp_.contains(Canonical(name)); }

void Input::BeginFrame() {
    pointerWentDown_ = pointerWentUp_ = false;
    keysWentDown_.clear();
    keysWentUp_.clear();
    text_.clear();

    size_t used = 0;
    for (; used < queue_.size(); ++used) {
        const Event& e = queue_[used];
        // One edge of each kind per frame: a release after a press, or a press
        // after a release, waits for the next frame (and so does all behind it).
        if (e.kind == Kind::PointerUp && pointerWentDown_) break;
        if (e.kind == Kind::PointerDown && pointerWentUp_) break;
        if (e.kind == Kind::KeyUp && keysWentDown_.contains(e.data)) break;
        if (e.kind == Kind::KeyDown && keysWentUp_.contains(e.data)) break;
        switch (e.kind) {
            case Kind::PointerDown:
                pointerPosition_ = e.position;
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
                if (keysHeld_.insert(e.data).second) keysWentDown_.insert(e.data);
                break;
            case Kind::KeyUp:
                if (keysHeld_.erase(e.data) > 0) keysWentUp_.insert(e.data);
                break;
            case Kind::Text:
                text_ += e.data;
                break;
        }
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace vel
