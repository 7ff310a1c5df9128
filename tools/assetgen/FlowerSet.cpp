// The two flower sets: a saturated garden palette (Theme1) and a pastel
// wildflower palette (Theme2), 52 flowers each, one per keyboard key. A key's
// flower is its family (the key index cycles through the families) in one of
// that family's colours for the theme; family and variant never repeat within
// a theme, so no two keys look alike.
#include "Flowers.h"
#include "Jobs.h"

#include <array>

namespace assetgen {

namespace {

struct ThemeLook {
    int theme;
    std::array<uint32_t, 12> palette;
    // Colour indices per family, one per variant.
    std::array<std::array<int, 4>, kFamilyCount> picks;
    Color stem;
    Color leaf;
    double centreWarmth;  // 1 garden gold, lower for softer pastel centres
};

const ThemeLook kGarden = {
    1,
    {0xD7263D, 0xFF6F59, 0xF25C9A, 0xFFC93C, 0xFF8C42, 0xFFF4E6, 0x8E5BD8, 0xC2307A, 0x5B8DEF, 0xFFB38A, 0xA3214F,
     0xB48FE0},
    {{{5, 3, 2, 11},    // daisy
      {3, 4, 10, 1},    // sunflower
      {7, 2, 5, 0},     // cosmos
      {2, 5, 9, 7},     // blossom
      {0, 4, 1, 5},     // poppy
      {5, 9, 2, 4},     // lily
      {6, 11, 2, 8},    // aster
      {0, 2, 5, 3},     // rose
      {2, 9, 5, 7},     // peony
      {0, 2, 5, 1},     // carnation
      {4, 7, 10, 3},    // dahlia
      {8, 6, 2, 11},    // hydrangea
      {0, 3, 2, 6},     // tulip
      {8, 6, 5, 11},    // bell
      {6, 11, 8, 2}}},  // lavender
    Hex(0x4E9A4A),
    Hex(0x5DB35A),
    1.0,
};

const ThemeLook kWildflower = {
    2,
    {0xF7B6C8, 0xFFCBA4, 0xFFE38A, 0xCDB4F0, 0xA9B8F5, 0xA8D8EA, 0xFBF6EA, 0xF79A9C, 0xF48FB1, 0xB39DDB, 0xFFB870,
     0xD7A6C8},
    {{{6, 2, 0, 3},    // daisy
      {2, 10, 1, 7},   // sunflower
      {8, 3, 6, 7},    // cosmos
      {0, 6, 1, 11},   // blossom
      {7, 10, 0, 6},   // poppy
      {6, 1, 8, 3},    // lily
      {9, 3, 4, 0},    // aster
      {8, 1, 6, 2},    // rose
      {0, 11, 6, 1},   // peony
      {7, 8, 6, 3},    // carnation
      {10, 11, 7, 2},  // dahlia
      {5, 4, 3, 0},    // hydrangea
      {7, 2, 3, 0},    // tulip
      {4, 9, 6, 5},    // bell
      {9, 3, 4, 8}}},  // lavender
    Hex(0x7FAF7A),
    Hex(0x93C48C),
    0.7,
};

struct Variant {
    int petals;
    int layers;
    double shape;
};

// Petal counts, layers and shape per family and variant.
const std::array<std::array<Variant, 4>, kFamilyCount> kVariants = {{
    {{{16, 1, 0}, {20, 2, 0}, {13, 1, 0}, {24, 2, 0}}},        // daisy
    {{{20, 2, 0}, {24, 2, 0}, {18, 2, 0}, {22, 2, 0}}},        // sunflower
    {{{8, 1, 0}, {8, 2, 0}, {6, 1, 0}, {7, 2, 0}}},            // cosmos
    {{{5, 1, 0}, {5, 2, 0}, {6, 1, 0}, {6, 2, 0}}},            // blossom
    {{{4, 1, 0}, {5, 1, 0}, {4, 1, 0}, {6, 1, 0}}},            // poppy
    {{{6, 1, 0}, {6, 1, 0.6}, {6, 1, 0.2}, {6, 1, 0.9}}},      // lily
    {{{28, 1, 0}, {34, 1, 0}, {22, 1, 0}, {30, 1, 0}}},        // aster
    {{{5, 1, 0}, {5, 2, 0}, {6, 1, 0}, {5, 2, 0}}},            // rose
    {{{7, 1, 0}, {8, 2, 0}, {6, 1, 0}, {7, 2, 0}}},            // peony
    {{{9, 1, 0}, {10, 2, 0}, {8, 1, 0}, {9, 2, 0}}},           // carnation
    {{{12, 1, 0}, {14, 2, 0.4}, {10, 1, 0.8}, {12, 2, 0.2}}},  // dahlia
    {{{36, 1, 0}, {44, 1, 0}, {30, 1, 0}, {40, 1, 0}}},        // hydrangea
    {{{4, 1, 0}, {5, 1, 0.8}, {5, 1, 0.3}, {4, 1, 0.6}}},      // tulip
    {{{4, 1, 0}, {5, 1, 0}, {3, 1, 0}, {4, 1, 0}}},            // bell
    {{{11, 1, 0}, {9, 2, 0}, {12, 3, 0}, {10, 2, 0}}},         // lavender
}};

Color CentreFor(Family f, const ThemeLook& look, Color petal) {
    const Color gold = Mix(Hex(0xF2B233), Hex(0xF7D77A), 1 - look.centreWarmth);
    switch (f) {
        case Family::Sunflower:
            return Mix(Hex(0x6B3A1E), Hex(0x8A5A35), 1 - look.centreWarmth);
        case Family::Poppy:
            return Mix(Hex(0x3A2238), Darken(petal, 0.4), 1 - look.centreWarmth);
        case Family::Lily:
            return Hex(0xC8642A);
        case Family::Hydrangea:
            return Lighten(petal, 0.6);
        case Family::Bell:
            return Hex(0xFFF1B0);
        case Family::Rose:
        case Family::Carnation:
        case Family::Dahlia:
            return Darken(petal, 0.3);
        default:
            return gold;
    }
}

}  // namespace

FlowerDesign FlowerFor(int theme, int keyIndex) {
    const ThemeLook& look = theme == 1 ? kGarden : kWildflower;
    const int familyIndex = keyIndex % kFamilyCount;
    const int variant = keyIndex / kFamilyCount;
    const Variant& v = kVariants[static_cast<size_t>(familyIndex)][static_cast<size_t>(variant)];
    const int colour = look.picks[static_cast<size_t>(familyIndex)][static_cast<size_t>(variant)];
    FlowerDesign s;
    s.family = static_cast<Family>(familyIndex);
    s.petal = Hex(look.palette[static_cast<size_t>(colour)]);
    // Odd variants blend towards a neighbouring palette colour at the tips.
    s.tip = variant % 2 ? Mix(s.petal, Hex(look.palette[static_cast<size_t>((colour + 5) % 12)]), 0.45) : s.petal;
    if (s.family == Family::Carnation && variant == 1) s.tip = Hex(0xFFFFFF);
    s.centre = CentreFor(s.family, look, s.petal);
    s.stem = look.stem;
    s.leaf = Shift(look.leaf, (variant - 1.5) * 6);
    s.petals = v.petals;
    s.layers = v.layers;
    s.shape = v.shape;
    s.seed = static_cast<uint64_t>(theme * 1000 + keyIndex * 17 + 5);
    s.twist = static_cast<double>((keyIndex * 37) % 100) / 100.0 * kPi;
    return s;
}

void GenerateFlowers(AssetWriter& out, CatalogueModel& catalogue) {
    const auto& keys = FlowerKeyNames();
    for (int theme = 1; theme <= 2; ++theme) {
        const std::string t = "Theme" + std::to_string(theme);
        for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
            const FlowerDesign design = FlowerFor(theme, i);
            const std::string id = "Flower_" + std::to_string(theme) + "_" + keys[static_cast<size_t>(i)];
            const std::string sprite = "Sprites/Flowers/" + t + "/" + id;
            const std::string icon = "Sprites/Icons/Flowers/" + t + "/" + id;
            {
                Canvas c(kStageW, kStageH);
                DrawStageFlower(c, design);
                SpriteMeta meta;
                meta.pivotY = 2.0 / kStageH;  // the stem's foot
                out.Picture(sprite, c, meta, "Flowers " + t);
            }
            {
                Canvas c(kIconSize, kIconSize);
                DrawIconFlower(c, design);
                out.Picture(icon, c, SpriteMeta{}, "Flower icons " + t);
            }
            catalogue.flowers.push_back({id, ObjectType::Flower, false, static_cast<Theme>(theme), icon, sprite, ""});
        }
    }
}

}  // namespace assetgen
