/*
 * Passes a tab's button click to its group with the tab's index, and switches the highlight.
 */
#include "game/menus/TabMember.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "game/menus/TabManager.h"

void TabMember::TurnOn(bool v) {
    if (vel::Node* highlight = objTurnOn.Get()) highlight->SetActive(v);
}

void TabMember::Init(TabManager* manager) { tabManager = manager; }

void TabMember::OnClickButton() {
    if (TabManager* group = tabManager.Get()) group->OnSelect(index, true);
}

void TabMember::OnCreate() {
    // The listener tests this reference on each click, so it never calls a destroyed tab.
    vel::Ref<TabMember> self(this);
    if (auto* b = button.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnClickButton();
        });
}
