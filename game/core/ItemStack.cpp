#include "game/core/ItemStack.h"

#include "game/core/DataManager.h"

std::shared_ptr<const ::ItemData> ItemStack::ItemData() const {
    DataManager* dm = DataManager::Instance();
    if (!dm) return nullptr;
    return dm->GetItemDataByID(itemID);
}

std::shared_ptr<const ::ItemData> ItemStack::Data() const {
    // Same lookup: a missing store must not crash the caller either.
    return ItemData();
}
