#pragma once
// PointerDownAction: runs its listeners when the pointer goes down on its UI
// element — how a scene binds "pointer down" of a button (the gizmo's drag
// area and its scale-and-rotate handle) to an operation. Put it before the
// element's Button so it receives the press as well.

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Signal.h"

class PointerDownAction : public vel::Component, public vel::ui::PointerDownHandler {
  public:
    vel::ui::Signal<> onPointerDown;
    void OnPointerDown(vel::ui::PointerEventData&) override { onPointerDown.Invoke(); }
};
