/*
 * Folds the enabled groups from a node upwards into one state: alphas multiply, and a single false
 * switches a flag off.
 */
#include "engine/ui/InputGroup.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace vel::ui {

InputGroup::State InputGroup::Effective(const Node& node) {
    State s;
    for (const Node* n = &node; n; n = n->parent()) {
        bool stop = false;
        for (auto* g : n->GetComponents<InputGroup>()) {
            if (!g->enabled()) continue;
            s.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
            s.interactable = s.interactable && g->interactable;
            s.blocksPointer = s.blocksPointer && g->blocksPointer;
            stop = stop || g->ignoreParentGroups;
        }
        // Checked after the inner loop, so the other groups on this node still count.
        if (stop) break;
    }
    return s;
}

}  // namespace vel::ui
