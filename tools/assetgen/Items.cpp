// Item data assets (one JSON per item under "Items") and their icons.
#include "Jobs.h"
#include "Paper.h"
#include "Palette.h"

namespace assetgen {

namespace {

// Layers the coin from back to front. The dark disc sits 4 lower than the face, so it shows only
// as a crescent along the bottom edge.
void Coin(Canvas& c) {
    cairo_t* cr = c.cr();
    SoftShadow(
        c,
        [](cairo_t* l) {
            Circle(l, 64, 64, 54);
            cairo_fill(l);
        },
        0, 4, 8, palette::Shadow());
    Circle(cr, 64, 66, 54);
    SetColor(cr, palette::GoldDeep());
    cairo_fill(cr);
    Circle(cr, 64, 62, 54);
    // The gradient stops are the face's own top and bottom: 62 - 54 = 8 and 62 + 54 = 116.
    FillVertical(cr, 8, Hex(0xFFE08A), 116, Hex(0xF4B23C));
    cairo_new_path(cr);
    Circle(cr, 64, 62, 42);
    SetColor(cr, Hex(0xE9A431, 0.9));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // An embossed flower.
    PrintFlower(cr, 64, 63, 26, Hex(0xD98E22, 0.9), Hex(0xF4B23C));
    PrintFlower(cr, 64, 61, 26, Hex(0xFFF2C4), Hex(0xF6C453));
    cairo_save(cr);
    cairo_translate(cr, 40, 36);
    cairo_rotate(cr, -0.7);
    cairo_scale(cr, 14, 6);
    Circle(cr, 0, 0, 1);
    // Restoring before the fill keeps the 28 by 12 ellipse, because cairo's save and restore do
    // not cover the path.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

}  // namespace

void GenerateItems(AssetWriter& out) {
    Canvas coin(128, 128);
    Coin(coin);
    out.Picture("Sprites/Items/COIN", coin, SpriteMeta{}, "Items");
    nlohmann::ordered_json j;
    j["itemID"] = 1;  // ItemID.COIN
    // Must stay equal to the path given to Picture above.
    j["icon"] = "Sprites/Items/COIN";
    j["description"] = "Coin";
    out.Data("Items/COIN", j);
}

}  // namespace assetgen
