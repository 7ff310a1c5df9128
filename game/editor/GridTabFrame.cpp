/*
 * Refills the shared picker grid whenever a tab changes its filter. SetObjectFilter stores the
 * filter, sizes the cells and gaps, then has GetListObject read the catalogue and UpdateItemGroup
 * pass the result to the cells. Both of those read the stored filter, so it must be set first.
 */
#include "game/editor/GridTabFrame.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

#include "game/editor/EditorCatalogue.h"
#include "game/core/ObjectKinds.h"

void GridTabFrame::SetObjectFilter(ObjectType type, bool share, LevelTheme theme) {
    objectType = type;
    isShare = share;
    levelTheme = theme;
    const bool tall = ObjectKinds::Of(type).cell == ObjectKind::Cell::Tall;
    SetCellSize(tall ? tallCellSize : squareCellSize);
    if (auto* grid = gridLayoutGroup.Get()) {
        grid->SetConstraint(vel::ui::GridLayout::Constraint::FixedColumnCount, tall ? tallColumns : squareColumns);
        const float columns = static_cast<float>(tall ? tallColumns : squareColumns);
        const vel::Vec2 cell = tall ? tallCellSize : squareCellSize;
        // Equal gaps between the cells and at both sides, over the grid's width.
        const float width = GridWidth();
        // The +1 counts the outer gaps at both sides. With the defaults and a width of 1064,
        // square cells get (1064 - 4 * 216) / 5 = 40 and tall ones (1064 - 6 * 150) / 7, about
        // 23.4. The floor of 6 keeps cells apart when the width is too small; row spacing stays as
        // it was.
        grid->SetSpacing({std::max(6.0f, (width - columns * cell.x) / (columns + 1)), grid->spacing().y});
    }
    GetListObject();
    UpdateItemGroup();
    if (auto* scroll = scrollView.Get()) {
        scroll->SetScrollPosition(0);
        scroll->StopMovement();
    }
}

float GridTabFrame::GridWidth() {
    auto* scroll = scrollView.Get();
    auto* viewport = scroll ? scroll->viewport() : nullptr;
    const float laidOut = viewport ? viewport->rect().width : 0;
    return laidOut > 0 ? laidOut : gridWidth;
}

void GridTabFrame::SetCellSize(vel::Vec2 size) {
    if (auto* grid = gridLayoutGroup.Get()) grid->SetCellSize(size);
}

void GridTabFrame::GetListObject() {
    listObjectData.clear();
    listWrapperData.clear();
    auto catalogue = EditorCatalogue();
    // Both lists are empty by now, so without a catalogue the grid is handed an empty list, not
    // the previous tab's entries.
    if (!catalogue) return;
    if (ObjectKinds::Of(objectType).wrapperList)
        listWrapperData = catalogue->GetListWrapperData();
    else
        listObjectData = catalogue->GetListObjectData(objectType, isShare, levelTheme);
}

void GridTabFrame::UpdateItemGroup() {
    auto* group = itemGroup.Get();
    if (!group) return;
    if (ObjectKinds::Of(objectType).wrapperList)
        group->SetListWrapperData(listWrapperData);
    else
        group->SetListObjectData(listObjectData);
}
