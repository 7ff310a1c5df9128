/*
 * Clears the holder's children once in OnCreate; an unset holder becomes this node.
 */
#include "game/editor/BottomLayoutController.h"

void BottomLayoutController::OnCreate() {
    if (!frameTabHolder) frameTabHolder = &node();
    if (vel::Node* holder = frameTabHolder.Get())
        for (vel::Node* child : holder->children()) vel::Destroy(child);
}
