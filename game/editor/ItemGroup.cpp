/*
 * Rebuilds the grid's cells from a list and marks the chosen one. Both setters store their list
 * and pass it to CreateItems, which replaces the old cells and subscribes to the new ones; a press
 * then comes back to OnItemClick with the cell's id.
 */
#include "game/editor/ItemGroup.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

void ItemGroup::SetListObjectData(std::vector<std::shared_ptr<ObjectData>> list) {
    listObjectData = std::move(list);
    CreateItems(listObjectData);
}

void ItemGroup::SetListWrapperData(std::vector<std::shared_ptr<WrapperData>> list) {
    listWrapperData = std::move(list);
    CreateItems(listWrapperData);
}

void ItemGroup::OnItemClick(const std::string& id) {
    // One pass sets the new border and clears the old one. Cells are matched by id, so two cells
    // with the same id would both be marked.
    for (auto& ref : listItems)
        if (auto* item = ref.Get()) item->SetBorderEnable(item->ID() == id);
}

Item* ItemGroup::MakeItem() {
    if (!itemPrefab) {
        vel::Log::Warning("ItemGroup: no cell template, the grid stays empty");
        return nullptr;
    }
    Item* item = vel::Instantiate<Item>(*itemPrefab, &node());
    if (!item) vel::Log::Warning("ItemGroup: the cell template '" + itemPrefab->name() + "' made no Item");
    return item;
}

template <class Entry>
void ItemGroup::CreateItems(const std::vector<std::shared_ptr<Entry>>& entries) {
    for (vel::Node* child : node().children()) vel::Destroy(child);
    listItems.clear();
    vel::Ref<ItemGroup> self(this);
    for (const auto& entry : entries) {
        Item* item = MakeItem();
        if (!item) return;
        // Chosen at compile time because the two setters take different entry types.
        if constexpr (std::is_same_v<Entry, WrapperData>)
            item->SetWrapperData(entry);
        else
            item->SetObjectData(entry);
        item->SetOnItemClickAction([self](const std::string& id) {
            if (auto* group = self.Get()) group->OnItemClick(id);
        });
        listItems.emplace_back(item);
    }
    vel::ui::RectTransform::MarkLayoutDirty();
}
