#pragma once
// Pointer events of the UI: the data each handler receives and the handler
// interfaces a component implements to receive them.
//
// A component receives an event by deriving from the matching handler (as
// well as from Component). The event system sends each event to the nearest
// node at or above the element hit that has an enabled handler of that kind
// (bubbling up the tree, so a button's label passes its presses to the
// button), and there to every enabled handler of that kind, in component
// order: a button and a press listener on one node both hear the press.
//
//   PointerDown         the pointer went down over the element
//   PointerUp           the pointer that went down over it went up (anywhere),
//                       or a drag of another element took the pointer
//   PointerClick        down and up over the same click handler, with no
//                       drag of another element in between
//   InitializePotentialDrag  at press, to the drag handler that may start
//                       dragging (a scroll view stops its inertia)
//   BeginDrag / Drag / EndDrag  once the pointer moved dragThreshold screen
//                       pixels from the press; EndDrag at release
//
// Positions are screen pixels, origin bottom-left (as Input reports them).

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace vel {
class Node;
}

namespace vel::ui {

class Graphic;
class Canvas;

// One element found under the pointer.
struct RaycastHit {
    Graphic* graphic = nullptr;  // valid during the frame of the cast
    Node* node = nullptr;
    Canvas* canvas = nullptr;
    Vec2 worldPosition;  // the point in the canvas' world space
    explicit operator bool() const { return node != nullptr; }
};

struct PointerEventData {
    Vec2 position;       // now
    Vec2 delta;          // since the previous frame
    Vec2 pressPosition;  // where it went down
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<Node> pressNode;    // the element hit at press
    Ref<Node> currentNode;  // the element under the pointer now (at press and release)
    bool used = false;
    // Marks the event as consumed (for handlers that share it).
    void Use() { used = true; }
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class InitializePotentialDragHandler {
  public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace vel::ui
