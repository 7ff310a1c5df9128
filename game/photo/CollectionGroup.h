#pragma once
// CollectionGroup: one row of the collection browser — a recycled cell of
// the list with its two slots, left then right. Show(dataIndex, frame) fills
// slot k (0, 1) with the panel's slot entry 2·dataIndex + k.

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/CellView.h"

class CollectionFrame;
class CollectionView;

class CollectionGroup : public vel::ui::CellView {
  public:
    static constexpr int AMOUNT_MEMBER = 2;

    std::vector<vel::Ref<CollectionView>> lstLevelMenuView;

    void Show(int dataIndex, CollectionFrame* collectionFrame);
};
