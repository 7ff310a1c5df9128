#pragma once
// InputGroup: settings for a whole subtree of UI — a panel that fades, or a
// screen whose input is switched off while a box is open.
//
// - alpha (0..1, default 1): multiplies the alpha of every graphic below;
//   nested groups multiply.
// - interactable (default true): when false, buttons below do not react
//   (they still block the pointer, so nothing behind them gets it).
// - blocksPointer (default true): when false, ray casts pass through every
//   element below, as if they were not there.
// - ignoreParentGroups (default false): this group does not inherit the
//   settings of the groups above it.
//
// Effective(node) folds every group from the node up to the canvas.

#include "engine/core/Component.h"

namespace vel {
class Node;
}

namespace vel::ui {

class InputGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
    bool ignoreParentGroups = false;

    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksPointer = true;
    };
    // The combined settings that apply to `node` (its own groups included).
    static State Effective(const Node& node);
};

}  // namespace vel::ui
