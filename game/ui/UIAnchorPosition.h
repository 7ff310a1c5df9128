#pragma once
// UIAnchorPosition: a transition of a UI rectangle's anchored position from
// `from` to `to` (the parent's UI units), optionally snapped to whole units.
//
// - target: the rectangle that moves; when left empty it becomes the
//   component's own RectTransform (if its node has one) at creation.
// - CopyStartState / CopyFinishState: authoring aids that take the target's
//   current anchored position as `from` / `to`.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/UITransition.h"

namespace vel::ui {
class RectTransform;
}

class UIAnchorPosition : public UITransition {
  public:
    vel::Ref<vel::ui::RectTransform> target;  // default: this node's RectTransform
    vel::Vec2 from{};                         // start anchored position
    vel::Vec2 to{};                           // end anchored position
    bool snapping = false;                    // round to whole units while moving

    void ResetState() override;
    void DoTransition(std::function<void()> onCompleted) override;
    void CopyStartState();
    void CopyFinishState();

    void OnCreate() override;

  private:
    vel::ui::RectTransform* ResolveTarget();
};
