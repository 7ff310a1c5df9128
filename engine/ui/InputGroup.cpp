/*
 * Folds the group settings that apply to a UI node by walking from it up to the root, and lets
 * callers keep the interactable part until the settings counter or the tree's structure counter
 * moves.
 */
#include "engine/ui/InputGroup.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace vel::ui {

namespace {
unsigned long long g_settingsGeneration = 0;
}  // namespace

unsigned long long InputGroup::SettingsGeneration() { return g_settingsGeneration; }
void InputGroup::Changed() { ++g_settingsGeneration; }

bool InputGroup::Interactable(const Node& node, InteractableCache& cache) {
    const unsigned long long structure = Node::StructureGeneration();
    if (cache.structure != structure || cache.settings != g_settingsGeneration) {
        cache.interactable = Effective(node).interactable;
        cache.structure = structure;
        cache.settings = g_settingsGeneration;
    }
    return cache.interactable;
}

InputGroup::State InputGroup::Effective(const Node& node) {
    State s;
    for (const Node* n = &node; n; n = n->parent()) {
        bool stop = false;
        for (auto* g : n->GetComponents<InputGroup>()) {
            if (!g->enabled()) continue;
            s.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
            s.interactable = s.interactable && g->interactable;
            s.blocksPointer = s.blocksPointer && g->blocksPointer;
            // Acted on only after this loop, so other groups on the same node still count. Nested
            // alphas of 0.5 and 0.5 give 0.25.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return s;
}

}  // namespace vel::ui
