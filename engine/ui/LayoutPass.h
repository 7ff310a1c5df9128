#pragma once
// LayoutPass: one top-down layout of a UI tree. Each element is placed in
// its parent's rect; a node with a layout group first fits its own size (when
// the group is set to), is placed, then arranges its active children, which
// are laid out next. Inactive subtrees are skipped (activation marks the
// layout dirty, so they are placed when they show).
//
// Changes made by layout groups during the pass are consumed by the same pass
// and do not mark the layout dirty again.

#include "engine/ui/Rect.h"

namespace vel {
class Node;
}

namespace vel::ui {

class LayoutPass {
  public:
    // Lays out `root` (placed in parentRect when it has a RectTransform) and its subtree.
    static void Run(Node& root, const Rect& parentRect);
    // True while a pass runs (setters then do not bump the layout generation).
    static bool running();
};

}  // namespace vel::ui
