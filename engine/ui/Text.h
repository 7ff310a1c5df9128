#pragma once
// Text: a UI label — a string drawn in a font, size and colour, aligned in
// its node's rect and wrapped to its width.
//
// - fontSize is in canvas units; the glyphs are rendered at the canvas'
//   pixel scale, so they stay sharp on any screen.
// - font: a family name found through fontconfig ("Comfortaa" default;
//   missing families fall back to DejaVu Sans).
// - wrap (default true) breaks lines at the rect's width; '\n' always breaks.
// - The rendered picture is cached: it is rendered again only when the text,
//   font, size, style, alignment, spacing or the wrap width changes, never
//   for a colour change or a move. renderCount() counts the renders.
// - Describes itself to automation (dump) with its text and screen rect.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Describable.h"
#include "engine/render/Image.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace vel::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic, public Describable {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return font_; }
    void SetFont(std::string family);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool wrap() const { return wrap_; }
    void SetWrap(bool on);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    bool bold() const { return bold_; }
    void SetBold(bool on);

    // For a text that grows or changes a little at a time (a typed message):
    // the picture stays in memory and only the lines from the first changed
    // one are drawn and uploaded again. Off by default (the pixels are
    // dropped once uploaded).
    bool incremental() const { return incremental_; }
    void SetIncremental(bool on);

    // Renders done so far.
    int renderCount() const { return renderCount_; }
    // Size of the rendered text in canvas units (after the last mesh build).
    Vec2 renderedSize() const { return renderedSize_; }
    // The size the text needs without wrapping, in canvas units (measured, not drawn).
    Vec2 PreferredSize() const;
    // The height the text takes in a rect `width` canvas units wide: its
    // lines wrapped at that width (when wrap is on), in canvas units; 0 for
    // an empty text. What a list sizes a row of this text by.
    float PreferredHeight(float width) const { return PreferredHeight(text_, width); }
    // The same for another text in this label's font, size and spacing.
    float PreferredHeight(std::string_view text, float width) const;
    // The width of another text on one line in this label's style, in canvas units.
    float PreferredWidth(std::string_view text) const;

    const Texture* DrawTexture() const override { return texture_.get(); }
    void PrepareTexture(RenderDevice& device) override;
    void Describe(NodeDescription& out) const override;

  protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect) override;

  private:
    float PixelScale() const;
    TextStyle StyleFor(float pixelScale, float wrapWidth) const;

    std::string text_;
    std::string font_ = "Comfortaa";
    float fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool bold_ = false;

    // The cache: what was rendered, its pixels until uploaded, and the texture.
    std::string renderedText_;
    TextStyle renderedStyle_;
    bool rendered_ = false;
    vel::Image image_;  // the pixels (not the ui Image widget)
    bool uploadPending_ = false;
    std::shared_ptr<Texture> texture_;
    Vec2 renderedSize_{};
    int renderCount_ = 0;
    bool incremental_ = false;
    bool fromCanvas_ = false;  // the last render went into canvas_
    TextCanvas canvas_;
    RowSpan dirtyRows_;   // of canvas_, not uploaded yet
    float uvBottom_ = 1;  // the rendered rows' share of the picture
};

}  // namespace vel::ui
