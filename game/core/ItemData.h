#pragma once
// ItemData: the description of one item, a data asset under "Items"
// (<assets>/Items/<NAME>.json):
//   {"itemID": 1, "icon": "Items/Icons/COIN", "description": "Coins"}
// The icon is a resource path without extension. Loaded through
// vel::Resources (cached); a file that cannot be read gives null (logged).

#include <memory>
#include <string>
#include <string_view>

#include "game/core/ItemID.h"

class ItemData {
  public:
    ::ItemID itemID = ::ItemID::NONE;
    std::string icon;  // resource path of the item's picture
    std::string description;

    ::ItemID ItemID() const { return itemID; }
    const std::string& Icon() const { return icon; }
    const std::string& Description() const { return description; }

    // An item from its JSON text; null (logged, naming `source`) when unreadable.
    static std::shared_ptr<ItemData> Parse(std::string_view text, std::string_view source);
    // Registers the loader for this type with vel::Resources (once).
    static void RegisterLoader();
};
