#pragma once
// The catalogue as the jobs build it: entries in catalogue order, with the
// integer values of the object-type and theme enumerations.

#include <string>
#include <vector>

namespace assetgen {

enum class ObjectType { Flower = 0, Wrapper = 1, Bow = 2, Pot = 3, Background = 4 };
enum class Theme { None = 0, Theme1 = 1, Theme2 = 2 };

struct CatalogueEntry {
    std::string id;
    ObjectType type = ObjectType::Flower;
    bool isShare = false;
    Theme theme = Theme::None;
    std::string icon;       // asset path without extension
    std::string sprite;     // asset path without extension
    std::string topSprite;  // wrappers only
};

struct CatalogueModel {
    std::vector<CatalogueEntry> flowers;
    std::vector<CatalogueEntry> wrappers;
    std::vector<CatalogueEntry> bows;
    std::vector<CatalogueEntry> pots;
    std::vector<CatalogueEntry> backgrounds;
};

// The 52 flower keys in keyboard order (the order the keyboard hands them out).
const std::vector<std::string>& FlowerKeyNames();

}  // namespace assetgen
