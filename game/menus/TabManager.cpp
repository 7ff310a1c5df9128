/*
 * Passes a selection on to the members, highlights first, so the callback runs with the group
 * already showing the new tab.
 */
#include "game/menus/TabManager.h"

#include "game/menus/TabMember.h"

void TabManager::OnCreate() {
    for (auto& member : lstTabmenber)
        if (TabMember* m = member.Get()) m->Init(this);
}

void TabManager::OnSelect(int index, bool doCallback) {
    for (auto& member : lstTabmenber)
        if (TabMember* m = member.Get()) m->TurnOn(m->Index() == index);
    if (doCallback && callBack) callBack(index);
}
