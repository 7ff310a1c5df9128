#pragma once
// EventSystem: turns the primary pointer into UI events and answers "what is
// under this screen point".
//
// - Runs in the engine's UIEvents phase: lays out every canvas, reads Input
//   (engine/input) and dispatches PointerEvents.h events for the frame.
// - Ray casts go through the canvases that show on the screen, top-most
//   first (see Canvas), and inside a canvas from the last drawn element
//   back. An element is hit when it is an enabled Graphic with raycastTarget,
//   the point lies in its rect, inside every RectMask above it, and no
//   InputGroup above it has blocksPointer off.
// - dragThreshold: screen pixels the pointer must travel from the press
//   before a drag begins (default 10).
// - One per engine, as a service; Ensure() installs it (the first canvas does).
//
//   auto hits = EventSystem::Ensure().RaycastAll(Input::Get().pointerPosition());
//   bool overUI = std::ranges::any_of(hits, [&](auto& h) { return h.node->layer() == uiLayer; });

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace vel {
class Engine;
class Node;
}  // namespace vel

namespace vel::ui {

class EventSystem {
  public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current engine's event system; installs one when it has none.
    static EventSystem& Ensure();

    float dragThreshold = 10;
    // Off: no events are dispatched (ray casts still answer).
    bool enabled = true;

    // Every element under a screen point, top-most first.
    std::vector<RaycastHit> RaycastAll(Vec2 screen);
    // The top-most element under a screen point (empty hit when none).
    RaycastHit Raycast(Vec2 screen);

    // One frame of pointer input: the UIEvents phase calls it with Input's state.
    void ProcessPointer(bool wentDown, bool held, bool wentUp, Vec2 position);
    // Lays out every canvas and processes Input's pointer (the phase hook).
    void Update();

    // The press in progress (null between presses).
    const PointerEventData* currentPress() const { return pressed_ ? &data_ : nullptr; }
    // Drops the press in progress without sending more events (scene changes).
    void CancelPress();

  private:
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up(Vec2 position);

    Engine& engine_;
    int hook_ = 0;
    bool pressed_ = false;
    PointerEventData data_;
    // The nodes of the press in progress; each event goes to every enabled
    // handler of its kind on the node.
    Ref<Node> pressTarget_;
    Ref<Node> clickTarget_;
    Ref<Node> dragTarget_;
};

}  // namespace vel::ui
