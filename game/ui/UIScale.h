#pragma once
// UIScale: a transition of an element's local scale from `from` to `to`.
//
// - target: the node whose scale changes; when never assigned it is the
//   component's own node. A destroyed target means none: nothing happens.
// - CopyStartState / CopyFinishState: authoring aids that take the target's
//   current scale as `from` / `to`.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/UITransition.h"

namespace vel {
class Node;
}

class UIScale : public UITransition {
  public:
    vel::Ref<vel::Node> target;       // default: this component's node
    vel::Vec3 from{0, 0, 1};          // start scale (x, y, z)
    vel::Vec3 to = vel::Vec3::One();  // end scale

    void ResetState() override;
    void DoTransition(std::function<void()> onCompleted) override;
    void CopyStartState();
    void CopyFinishState();

    void OnCreate() override;

  private:
    vel::Node* ResolveTarget();
};
