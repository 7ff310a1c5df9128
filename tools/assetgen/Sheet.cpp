/*
 * Lays out thumbnails from an AssetWriter as a grid under group headings and saves them as one
 * PNG. WriteSheet goes over the groups twice: first to add up the height, since the canvas needs
 * its size before anything is drawn, then to draw. Both passes use the same row arithmetic, so a
 * change to the spacing in one belongs in the other too.
 */
#include "Sheet.h"

#include "Canvas.h"
#include "Png.h"

#include <algorithm>
#include <map>
#include <vector>

namespace assetgen {

namespace {

constexpr int kColumns = 12;
constexpr int kCellW = 150;
constexpr int kCellH = 176;
constexpr int kTitleH = 54;
constexpr int kMargin = 24;

// With a positive maxWidth the text is shortened to fit and centred in that width; with 0 it
// starts at x in full.
void Text(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold, Color color,
          double maxWidth = 0) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    std::string t = text;
    cairo_text_extents_t ext;
    cairo_text_extents(cr, t.c_str(), &ext);
    // Each round cuts four bytes and adds two dots, so later rounds also replace the earlier dots:
    // abcdefghij becomes abcdef.. and then abcd.. if still too wide.
    while (maxWidth > 0 && ext.x_advance > maxWidth && t.size() > 4) {
        t = t.substr(0, t.size() - 4) + "..";
        cairo_text_extents(cr, t.c_str(), &ext);
    }
    SetColor(cr, color);
    cairo_move_to(cr, maxWidth > 0 ? x + (maxWidth - ext.x_advance) / 2 : x, y);
    cairo_show_text(cr, t.c_str());
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    RoundedRect(cr, x, y, w, h, 10);
    cairo_clip(cr);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_paint(cr);
    SetColor(cr, Hex(0xEEE8EC));
    // The last squares overhang a 140-pixel tile, as 12 * 12 = 144, and the rounded clip trims
    // them.
    for (int j = 0; j * 12 < h; ++j) {
        for (int i = 0; i * 12 < w; ++i) {
            if ((i + j) % 2) cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void WriteSheet(const AssetWriter& assets, const std::filesystem::path& file, const std::string& onlyGroup) {
    // Sections in order of first appearance.
    std::vector<std::string> order;
    std::map<std::string, std::vector<const SheetEntry*>> groups;
    for (const auto& e : assets.Entries()) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (!onlyGroup.empty() && e.group.rfind(onlyGroup, 0) != 0) continue;
        if (!groups.count(e.group)) order.push_back(e.group);
        groups[e.group].push_back(&e);
    }
    int height = kMargin;
    for (const auto& g : order) {
        // Rounds up: 13 entries give (13 + 11) / 12 = 2 rows.
        const int rows = static_cast<int>((groups[g].size() + kColumns - 1) / kColumns);
        height += kTitleH + rows * kCellH + 12;
    }
    height += kMargin;
    const int width = kMargin * 2 + kColumns * kCellW;
    // With no sections the height is just two margins, 48 pixels, and the minimum of 100 applies.
    Canvas sheet(width, std::max(height, 100));
    cairo_t* cr = sheet.cr();
    SetColor(cr, Hex(0xFBF3EE));
    cairo_paint(cr);
    int y = kMargin;
    for (const auto& g : order) {
        const auto& list = groups[g];
        Text(cr, g + "  (" + std::to_string(list.size()) + ")", kMargin, y + 36, 26, true, Hex(0x5A3D5C));
        y += kTitleH;
        for (size_t i = 0; i < list.size(); ++i) {
            const SheetEntry& e = *list[i];
            const double x = kMargin + static_cast<double>(i % kColumns) * kCellW;
            const double cy = y + static_cast<double>(i / kColumns) * kCellH;
            const double tile = kCellW - 10;
            if (e.darkTile) {
                RoundedRect(cr, x + 5, cy, tile, tile, 10);
                SetColor(cr, Hex(0xB58BB0));
                cairo_fill(cr);
            } else {
                Checker(cr, x + 5, cy, tile, tile);
            }
            const int tw = cairo_image_surface_get_width(e.thumb);
            const int th = cairo_image_surface_get_height(e.thumb);
            // Outside the thumbnail this source is transparent, so the unbounded paint leaves the
            // rest of the sheet alone.
            cairo_set_source_surface(cr, e.thumb, x + 5 + (tile - tw) / 2, cy + (tile - th) / 2);
            cairo_paint(cr);
            Text(cr, e.label, x + 5, cy + tile + 14, 11, false, Hex(0x3B2A3C), tile);
            Text(cr, e.detail, x + 5, cy + tile + 28, 10, false, Hex(0x8A7A8C), tile);
        }
        y += static_cast<int>((list.size() + kColumns - 1) / kColumns) * kCellH + 12;
    }
    WritePng(sheet.surface(), file);
}

}  // namespace assetgen
