/*
 * Switches the nodes of a list on or off by position, skipping references that yield no node.
 */
#include "game/editor/DisplayObjects.h"

#include <algorithm>

void DisplayObjects::Active(const std::vector<int>& indices) {
    const bool all = indices.size() == 1 && indices[0] == -1;
    const bool none = indices.size() == 1 && indices[0] == -2;
    for (size_t i = 0; i < lstObj.size(); ++i) {
        vel::Node* n = lstObj[i].Get();
        if (!n) continue;
        bool show = all;
        // An empty index list matches nothing and hides all objects; {0, 2} on three objects hides
        // just the middle one.
        if (!all && !none) show = std::find(indices.begin(), indices.end(), static_cast<int>(i)) != indices.end();
        n->SetActive(show);
    }
}

bool DisplayObjects::CheckActiveByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(lstObj.size())) return false;
    const vel::Node* n = lstObj[size_t(index)].Get();
    return n && n->activeInHierarchy();
}
