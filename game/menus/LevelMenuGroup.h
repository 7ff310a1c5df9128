#pragma once
// LevelMenuGroup: one page of the level menu, a cell of its recycling list.
// Show(dataIndex) numbers its buttons from dataIndex × 12 on, in list order;
// a page is always filled to all its buttons, so the last page may go past
// the number of levels (100 levels: the ninth page shows 96 to 107).

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/CellView.h"

class LevelMenuView;
class LevelMenuFrame;

class LevelMenuGroup : public vel::ui::CellView {
  public:
    static constexpr int AMOUNT_LEVEL_IN_LEVEL = 12;

    std::vector<vel::Ref<LevelMenuView>> lstLevelMenuView;

    void Show(int dataIndex, LevelMenuFrame* levelFrame = nullptr);
};
