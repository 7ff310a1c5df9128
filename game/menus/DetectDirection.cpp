/*
 * Turns a drag into a page change by comparing the list's scroll position at both ends of it.
 * OnBeginDrag has to run first, since OnEndDrag measures from the position it stored.
 */
#include "game/menus/DetectDirection.h"

#include "engine/ui/RecyclingList.h"
#include "game/menus/LevelMenuFrame.h"

void DetectDirection::OnBeginDrag(vel::ui::PointerEventData&) {
    if (LevelMenuFrame* menu = levelFrame.Get()) menu->StopTween();
    if (vel::ui::RecyclingList* list = scroller.Get()) begin_Position = list->scrollPosition();
}

void DetectDirection::OnEndDrag(vel::ui::PointerEventData&) {
    if (vel::ui::RecyclingList* list = scroller.Get()) end_Position = list->scrollPosition();
    LevelMenuFrame* menu = levelFrame.Get();
    if (!menu) return;
    // Counts list movement, not finger travel: 1000 to 1250 gives 250 and MoveNext, while 1000 to
    // 850 gives −150 and MoveCurrent.
    const float moved = end_Position - begin_Position;
    if (moved > kSwipeUnits)
        menu->MoveNext();
    else if (moved < -kSwipeUnits)
        menu->MoveBack();
    else
        menu->MoveCurrent();
}
