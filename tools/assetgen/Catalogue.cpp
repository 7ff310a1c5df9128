// Writes the catalogue data asset (ObjectDataSO.json) and the item data assets.
#include "Jobs.h"

namespace assetgen {

// The list is built on the first call and every later call returns the same static vector. The
// order is 26 letters, ten digits and sixteen specials. i % 10 puts the zero key last: i = 1 gives
// Number1, i = 10 gives Number0.
const std::vector<std::string>& FlowerKeyNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (char c : std::string("QWERTYUIOPASDFGHJKLZXCVBNM")) n.emplace_back(1, c);
        for (int i = 1; i <= 10; ++i) n.push_back("Number" + std::to_string(i % 10));
        for (int i = 1; i <= 16; ++i) n.push_back("Special" + std::to_string(i));
        return n;
    }();
    return names;
}

namespace {

nlohmann::ordered_json EntryJson(const CatalogueEntry& e) {
    nlohmann::ordered_json j;
    j["id"] = e.id;
    j["objectType"] = static_cast<int>(e.type);
    j["isShare"] = e.isShare;
    j["theme"] = static_cast<int>(e.theme);
    j["icon"] = e.icon;
    j["sprite"] = e.sprite;
    // Other types leave the key out altogether instead of writing an empty string.
    if (e.type == ObjectType::Wrapper) j["topSprite"] = e.topSprite;
    return j;
}

}  // namespace

void WriteCatalogue(AssetWriter& out, const CatalogueModel& catalogue) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    // The order of this list fixes the order of listObjectDatas. Wrappers are kept out of it
    // because they go into an array of their own.
    for (const auto* list : {&catalogue.flowers, &catalogue.bows, &catalogue.pots, &catalogue.backgrounds}) {
        for (const auto& e : *list) objects.push_back(EntryJson(e));
    }
    nlohmann::ordered_json wrappers = nlohmann::ordered_json::array();
    for (const auto& e : catalogue.wrappers) wrappers.push_back(EntryJson(e));
    nlohmann::ordered_json root;
    root["listObjectDatas"] = objects;
    root["listWrapperDatas"] = wrappers;
    out.Data("ObjectDataSO", root);
}

}  // namespace assetgen
