#pragma once
// ItemID: the identity of an item the player can own. Stored as its integer
// value in the save file and the item assets.

#include <cstdint>

enum class ItemID : int32_t {
    NONE = 0,
    COIN = 1,
};
