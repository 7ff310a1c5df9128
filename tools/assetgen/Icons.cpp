// UI icons: white line glyphs on transparent 128x128 pictures, to be laid on
// buttons and tinted by the image colour where another colour is wanted.
#include "Glyphs.h"
#include "Jobs.h"

namespace assetgen {

void GenerateIcons(AssetWriter& out) {
    for (const auto& name : GlyphNames()) {
        Canvas c(128, 128);
        cairo_translate(c.cr(), 64, 64);
        cairo_push_group(c.cr());
        cairo_set_source_rgb(c.cr(), 1, 1, 1);
        DrawGlyph(c.cr(), name, 100);
        cairo_pop_group_to_source(c.cr());
        cairo_paint(c.cr());
        out.Picture("Sprites/UI/Icons/Icon_" + name, c, SpriteMeta{}, "UI icons", true);
    }
}

}  // namespace assetgen
