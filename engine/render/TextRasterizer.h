#pragma once
// TextRasterizer: turns a string into pixels. The UI's text labels call it;
// the desktop implementation (SDL_ttf, fonts found through fontconfig) lives
// in engine/backend/SdlText and is installed on first use.
//
// Contract of Render:
// - utf8 text, '\n' breaks lines; with wrapWidth > 0, lines also break at
//   spaces (a word longer than the width is broken between characters).
// - The result is RGBA, white with the glyph coverage in alpha, so the
//   graphic's colour tints it. Each line is aligned within the image width.
// - The image is as wide as the widest line and as tall as the lines
//   (line height × lineSpacing); an empty text gives an empty image.
// - An unknown font family falls back to DejaVu Sans (logged once).
// Cost: one glyph run per line; callers cache the result.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace vel {

enum class HorizontalAlign { Left, Center, Right };

struct TextStyle {
    std::string font = "Comfortaa";
    int pixelSize = 32;
    int wrapWidth = 0;  // pixels; 0: no wrapping
    HorizontalAlign align = HorizontalAlign::Left;
    float lineSpacing = 1;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

// Pixel size of a rendered text.
struct TextExtent {
    int width = 0, height = 0;
    bool operator==(const TextExtent&) const = default;
};

// A text's picture kept between renders, for texts that change a little at
// a time (a message typed a key at a time). `image` is `width` wide and at
// least `height` tall: the rows below `height` are room to grow, transparent.
struct TextCanvas {
    Image image;
    std::vector<std::string> lines;  // as broken for `style`
    TextStyle style;
    int width = 0, height = 0;
};
// Rows [first, end) of a canvas' image that a render changed.
struct RowSpan {
    int first = 0, end = 0;
};

class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    virtual Image Render(std::string_view utf8, const TextStyle& style) = 0;
    // The size Render would give, ideally without drawing glyphs (the
    // default renders and measures).
    virtual TextExtent Measure(std::string_view utf8, const TextStyle& style) {
        const Image img = Render(utf8, style);
        return {img.width, img.height};
    }
    // Renders into a kept canvas, the same pixels Render gives in its rows
    // [0, height), drawing again only the lines from the first that changed
    // (all of them when the style, the width or the room changes). Returns
    // the rows changed; nullopt when this rasterizer renders whole texts only.
    virtual std::optional<RowSpan> RenderInto(std::string_view /*utf8*/, const TextStyle& /*style*/,
                                              TextCanvas& /*canvas*/) {
        return std::nullopt;
    }
    // Height of one line in pixels for this style.
    virtual int LineHeight(const TextStyle& style) = 0;

    // The rasterizer text labels use (the SDL one unless replaced).
    static TextRasterizer& Default();
    // Replaces it (tests); null restores the SDL one on next use.
    static void SetDefault(std::unique_ptr<TextRasterizer> rasterizer);
};

}  // namespace vel
