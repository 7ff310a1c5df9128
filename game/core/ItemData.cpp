/*
 * Turns an item's JSON text into an ItemData and hooks that parsing into vel::Resources, so
 * loading an item path reads the file, parses it and gives null, after logging, when either step
 * fails.
 */
#include "game/core/ItemData.h"

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "game/core/Logs.h"

std::shared_ptr<ItemData> ItemData::Parse(std::string_view text, std::string_view source) {
    vel::Json j;
    std::string error;
    // The error text can be empty here when the JSON is valid but not an object, such as [1].
    if (!vel::ParseJson(text, j, &error) || !j.is_object()) {
        Logs::LogError("ItemData - " + std::string(source) +
                       " cannot be read: " + (error.empty() ? std::string("not a JSON object") : error));
        return nullptr;
    }
    auto item = std::make_shared<ItemData>();
    // Missing keys take the defaults given here, while a value of the wrong type may throw and
    // rejects the whole item.
    try {
        item->itemID = static_cast<::ItemID>(vel::JsonInteger<int>(j, "itemID", 0));
        item->icon = j.value("icon", std::string());
        item->description = j.value("description", std::string());
    } catch (const std::exception& e) {
        Logs::LogError("ItemData - " + std::string(source) + " cannot be read: " + e.what());
        return nullptr;
    }
    return item;
}

void ItemData::RegisterLoader() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    vel::Resources::RegisterLoader<ItemData>([](const std::string& path) -> std::shared_ptr<ItemData> {
        auto text = vel::Resources::LoadText(path, ".json");
        if (!text) {
            Logs::LogError("ItemData - no item at " + vel::Resources::FileOf(path, ".json").string());
            return nullptr;
        }
        return Parse(*text, path);
    });
}
