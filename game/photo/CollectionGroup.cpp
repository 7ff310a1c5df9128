/*
 * Fills the slots of one recycled row from the panel's slot sequence: row 3 takes entries 6 and 7,
 * and a missing view is skipped.
 */
#include "game/photo/CollectionGroup.h"

#include "game/photo/CollectionFrame.h"
#include "game/photo/CollectionView.h"

void CollectionGroup::Show(int dataIndex, CollectionFrame* collectionFrame) {
    if (!collectionFrame) return;
    for (int k = 0; k < static_cast<int>(lstLevelMenuView.size()) && k < AMOUNT_MEMBER; ++k)
        if (CollectionView* view = lstLevelMenuView[k].Get())
            view->Show(collectionFrame->GetIndexFormCreateByIndex(AMOUNT_MEMBER * dataIndex + k), collectionFrame);
}
