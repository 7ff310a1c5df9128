/*
 * Numbers a page's buttons in sequence; an empty slot uses up no number, so the visible ones have
 * no gap.
 */
#include "game/menus/LevelMenuGroup.h"

#include "game/menus/LevelMenuView.h"

void LevelMenuGroup::Show(int dataIndex, LevelMenuFrame*) {
    const int first = dataIndex * AMOUNT_LEVEL_IN_LEVEL;
    int next = first;
    for (auto& view : lstLevelMenuView)
        if (LevelMenuView* v = view.Get()) v->Show(next++);
}
