// The continent chooser's pictures: each continent's two flowers of its
// caption ("Asters and sunflowers": an aster and a sunflower), drawn with the
// flower families of the keyboard in colours of their own, on a leaf spray.
#include <array>
#include <string>

#include "Flowers.h"
#include "Jobs.h"
#include "Palette.h"

namespace assetgen {

namespace {

constexpr int kContinentSize = 256;

struct Bloom {
    Family family;
    Color petal;
    Color tip;
};

struct ContinentArt {
    const char* id;  // the picture is "Sprites/Continents/Continent_{id}"
    Bloom back, front;
};

// Colours chosen so each pair reads at a glance and apart from the white badge.
const std::array<ContinentArt, 6> kContinents = {{
    {"Africa", {Family::Daisy, Hex(0xF47A2E), Hex(0xF9A03F)}, {Family::Daisy, Hex(0xC85AA8), Hex(0xE08BC6)}},
    {"Asia", {Family::Blossom, Hex(0xF6A9C4), Hex(0xFBD3E1)}, {Family::Lily, Hex(0xF08A5D), Hex(0xF6B48E)}},
    {"Europe", {Family::Tulip, Hex(0xF4C430), Hex(0xF8D866)}, {Family::Rose, Hex(0xD6324A), Hex(0xE85A6E)}},
    {"NorthAmerica", {Family::Aster, Hex(0x8E6CCF), Hex(0xB39BE2)}, {Family::Sunflower, Hex(0xF2B233), Hex(0xF7CF5E)}},
    {"SouthAmerica", {Family::Cosmos, Hex(0xF39C34), Hex(0xF7B95E)}, {Family::Dahlia, Hex(0xC2367A), Hex(0xD9609A)}},
    {"Oceania", {Family::Bell, Hex(0xD8432E), Hex(0xF4C430)}, {Family::Hydrangea, Hex(0xF2C31B), Hex(0xF7D65A)}},
}};

FlowerDesign DesignOf(const Bloom& b, int salt) {
    // The keyboard's first design of the family gives the petal count and shape.
    FlowerDesign d = FlowerFor(1, static_cast<int>(b.family));
    d.petal = b.petal;
    d.tip = b.tip;
    if (b.family == Family::Hydrangea) d.centre = Lighten(b.petal, 0.6);
    if (b.family == Family::Daisy || b.family == Family::Aster || b.family == Family::Cosmos) d.centre = Hex(0xE8A317);
    if (b.family == Family::Sunflower) d.centre = Hex(0x6B3A1E);
    d.seed = 9000 + static_cast<uint64_t>(salt);
    return d;
}

}  // namespace

void GenerateContinents(AssetWriter& out) {
    for (size_t i = 0; i < kContinents.size(); ++i) {
        const ContinentArt& art = kContinents[i];
        Canvas c(kContinentSize, kContinentSize);
        cairo_t* cr = c.cr();
        const FlowerDesign back = DesignOf(art.back, static_cast<int>(2 * i));
        const FlowerDesign front = DesignOf(art.front, static_cast<int>(2 * i + 1));
        // A spray of leaves behind both blooms.
        cairo_save(cr);
        cairo_translate(cr, 128, 206);
        for (int k = -2; k <= 2; ++k) DrawLeaf(cr, Darken(front.leaf, 0.04 * (k + 2)), 92, 30, -kPi / 2 + k * 0.5);
        cairo_restore(cr);
        BloomWithShadow(c, back, 92, 104, 66, -0.15);
        BloomWithShadow(c, front, 160, 146, 70, 0.12);
        out.Picture(std::string("Sprites/Continents/Continent_") + art.id, c, SpriteMeta{}, "Continents");
    }
}

}  // namespace assetgen
