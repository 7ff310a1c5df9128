#include "game/editor/GridTabFrame.h"

#include "game/editor/EditorCatalogue.h"

void GridTabFrame::SetObjectFilter(ObjectType type, bool share, LevelTheme theme) {
    objectType = type;
    isShare = share;
    levelTheme = theme;
    SetCellSize(type == ObjectType::Background ? tallCellSize : squareCellSize);
    GetListObject();
    UpdateItemGroup();
    if (auto* scroll = scrollView.Get()) {
        scroll->SetScrollPosition(0);
        scroll->StopMovement();
    }
}

void GridTabFrame::SetCellSize(vel::Vec2 size) {
    if (auto* grid = gridLayoutGroup.Get()) grid->SetCellSize(size);
}

void GridTabFrame::GetListObject() {
    listObjectData.clear();
    listWrapperData.clear();
    auto catalogue = EditorCatalogue();
    if (!catalogue) return;
    if (objectType == ObjectType::Wrapper)
        listWrapperData = catalogue->GetListWrapperData();
    else
        listObjectData = catalogue->GetListObjectData(objectType, isShare, levelTheme);
}

void GridTabFrame::UpdateItemGroup() {
    auto* group = itemGroup.Get();
    if (!group) return;
    if (objectType == ObjectType::Wrapper)
        group->SetListWrapperData(listWrapperData);
    else
        group->SetListObjectData(listObjectData);
}
