#pragma once
// ItemGroup: the grid of picture cells (Item) of the picker panel.
//
// - SetListObjectData / SetListWrapperData store the entries and rebuild the
//   cells: every child node of the grid is removed, then one cell per entry,
//   in list order, is made from itemPrefab as a child of the grid, loaded
//   with its entry and given OnItemClick as a listener. listItems holds the
//   cells in grid order.
// - OnItemClick(id): shows the border of every cell whose id equals `id`
//   (exact comparison) and hides all the others.
// - Without itemPrefab no cell is made (logged).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/editor/Item.h"
#include "game/core/ObjectData.h"
#include "game/core/WrapperData.h"

class ItemGroup : public vel::Component {
  public:
    const vel::Template* itemPrefab = nullptr;  // the cell template (registered, lives for the run)
    std::vector<std::shared_ptr<ObjectData>> listObjectData;
    std::vector<std::shared_ptr<WrapperData>> listWrapperData;
    std::vector<vel::Ref<Item>> listItems;  // cells in grid order

    void SetListObjectData(std::vector<std::shared_ptr<ObjectData>> list);
    void SetListWrapperData(std::vector<std::shared_ptr<WrapperData>> list);
    void OnItemClick(const std::string& id);

  private:
    template <class Entry>
    void CreateItems(const std::vector<std::shared_ptr<Entry>>& entries);
    Item* MakeItem();
};
