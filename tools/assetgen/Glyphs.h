#pragma once
// Line glyphs for icons and gizmo buttons, drawn in the current source colour
// inside a box of `size` centred on the origin.

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

// Names of every glyph, in the order the icon sheet shows them.
const std::vector<std::string>& GlyphNames();

// Draws glyph `name` (one of GlyphNames) in the current source; false if unknown.
bool DrawGlyph(cairo_t* cr, const std::string& name, double size);

}  // namespace assetgen
