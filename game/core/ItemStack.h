#pragma once
// ItemStack: an amount of one item, as kept in the player's record
// (serialised as {"itemID": <int>, "amount": <int>}).
//
// - Add(n) adds n (negative subtracts; no bound). stack * n: a new stack of
//   the same item with the amount multiplied.
// - ItemData(): the item's description from DataManager, or null when no
//   DataManager can be found (the lookup logs it) or no asset has the id.
//   Data(): the same lookup, for callers that know the store exists.

#include <cstdint>
#include <memory>

#include "game/core/ItemID.h"

class ItemData;

class ItemStack {
  public:
    ::ItemID itemID = ::ItemID::NONE;
    int32_t amount = 0;

    ItemStack() = default;
    ItemStack(::ItemID itemID, int32_t amount) : itemID(itemID), amount(amount) {}

    ::ItemID ItemID() const { return itemID; }
    int32_t Amount() const { return amount; }
    void Add(int32_t value) { amount += value; }
    ItemStack operator*(int32_t n) const { return ItemStack(itemID, amount * n); }

    std::shared_ptr<const ::ItemData> ItemData() const;
    std::shared_ptr<const ::ItemData> Data() const;

    bool operator==(const ItemStack&) const = default;
};
