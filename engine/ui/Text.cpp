/*
 * Turns a string into one textured quad. Setters that see a real change only store it and mark the
 * mesh dirty; BuildMesh then rasterizes if the style or text differs from the last render, and
 * places the quad in the rect. PrepareTexture later moves the waiting pixels to the device, so it
 * depends on the state BuildMesh left: uploadPending_, fromCanvas_ and dirtyRows_. The measuring
 * methods build their style through the same StyleFor but leave that cached state alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace vel::ui {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetMeshDirty();
}
void Text::SetFont(std::string family) {
    if (family == font_) return;
    font_ = std::move(family);
    SetMeshDirty();
}
void Text::SetFontSize(float size) {
    // Written as !(size > 0) so that NaN is caught as well as zero and negatives; infinity needs
    // the second test.
    if (!(size > 0) || !std::isfinite(size)) {
        Log::Warning("Text: font size must be above 0; using 40");
        size = 40;
    }
    if (size == fontSize_) return;
    fontSize_ = size;
    SetMeshDirty();
}
void Text::SetAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    SetMeshDirty();
}
void Text::SetWrap(bool on) {
    if (on == wrap_) return;
    wrap_ = on;
    SetMeshDirty();
}
void Text::SetIncremental(bool on) {
    if (on == incremental_) return;
    incremental_ = on;
    // Drops the kept picture and forces a render, because the unchanged text and style alone would
    // make BuildMesh keep the old one.
    canvas_ = {};
    rendered_ = false;
    SetMeshDirty();
}
void Text::SetLineSpacing(float s) {
    if (s == lineSpacing_) return;
    lineSpacing_ = s;
    SetMeshDirty();
}
void Text::SetBold(bool on) {
    if (on == bold_) return;
    bold_ = on;
    SetMeshDirty();
}

float Text::PixelScale() const {
    const Canvas* c = Canvas::RootCanvasOf(node());
    const float s = c ? c->scaleFactor() : 1;
    // Callers divide by this scale, so it must stay above 0.
    return s > 0 ? s : 1;
}

TextStyle Text::StyleFor(float scale, float wrapWidth) const {
    TextStyle st;
    st.font = font_;
    // Size 40 at scale 1.5 gives 60 pixels; a tiny size still gets 1.
    st.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    // 0 stands for no wrapping. The 0.01 keeps a product such as 299.9999 from being floored to
    // 299, which could break a line that just fits.
    st.wrapWidth = wrap_ && wrapWidth > 0 ? static_cast<int>(std::floor(wrapWidth * scale + 0.01f)) : 0;
    // TextAnchor lists three columns per row, so the remainder by 3 is the column and the quotient
    // the row: LowerCenter is 7, column 1, row 2.
    const int col = static_cast<int>(alignment_) % 3;
    st.align = col == 0 ? HorizontalAlign::Left : col == 1 ? HorizontalAlign::Center : HorizontalAlign::Right;
    st.lineSpacing = lineSpacing_;
    st.bold = bold_;
    return st;
}

void Text::BuildMesh(UIMesh& mesh, const Rect& rect) {
    const float scale = PixelScale();
    const TextStyle st = StyleFor(scale, rect.width);
    // A dirty mesh alone does not cause a render: a moved rect or a new height only places the
    // quad again. A changed canvas scale does, through the pixel size.
    if (!rendered_ || st != renderedStyle_ || text_ != renderedText_) {
        TextRasterizer& rasterizer = TextRasterizer::Default();
        std::optional<RowSpan> rows;
        // When this gives no rows, the whole picture is rendered into image_ instead.
        if (incremental_) rows = rasterizer.RenderInto(text_, st, canvas_);
        fromCanvas_ = rows.has_value();
        int width = 0, height = 0;
        if (fromCanvas_) {
            // Rows waiting from an earlier render that was never uploaded go with these.
            if (uploadPending_ && dirtyRows_.first < dirtyRows_.end)
                rows = RowSpan{std::min(rows->first, dirtyRows_.first), std::max(rows->end, dirtyRows_.end)};
            // Waiting rows 10 to 20 and new rows 40 to 60 become one span, 10 to 60.
            dirtyRows_ = *rows;
            width = canvas_.width;
            height = canvas_.height;
            // The canvas image can be taller than the text in it: 120 used rows of 160 give 0.75,
            // so the quad shows only those.
            uvBottom_ = canvas_.image.height > 0 ? static_cast<float>(height) / canvas_.image.height : 1;
        } else {
            image_ = rasterizer.Render(text_, st);
            width = image_.width;
            height = image_.height;
            uvBottom_ = 1;
        }
        renderedStyle_ = st;
        renderedText_ = text_;
        rendered_ = true;
        uploadPending_ = true;
        ++renderCount_;
        renderedSize_ = {static_cast<float>(width) / scale, static_cast<float>(height) / scale};
    }
    if (renderedSize_.x <= 0 || renderedSize_.y <= 0) return;
    const int col = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
    // y points up, so the top row gets ay = 1 and the bottom row 0. Text larger than the rect
    // gives a negative remainder and sticks out on the side away from its anchor, or on both sides
    // when centred.
    const float ax = col * 0.5f, ay = 1 - row * 0.5f;
    const float w = renderedSize_.x, h = renderedSize_.y;
    const float x = rect.x + (rect.width - w) * ax;
    const float y = rect.y + (rect.height - h) * ay;
    mesh.AddQuad({x, y, w, h}, {0, 0}, {1, uvBottom_});
}

void Text::PrepareTexture(RenderDevice& device) {
    if (!uploadPending_) return;
    uploadPending_ = false;
    const vel::Image& pixels = fromCanvas_ ? canvas_.image : image_;
    if (pixels.empty()) {
        texture_.reset();
        return;
    }
    const bool sameSize = texture_ && texture_->width() == pixels.width && texture_->height() == pixels.height;
    // Updating only the dirty rows relies on the texture already holding the others, so a change
    // of size takes the path that creates a new texture.
    if (sameSize && fromCanvas_)
        device.UpdateTextureRows(*texture_, pixels, dirtyRows_.first, dirtyRows_.end - dirtyRows_.first);
    else if (sameSize)
        device.UpdateTexture(*texture_, pixels);
    else
        texture_ = device.CreateTexture(pixels, "Text");
    dirtyRows_ = {};
    if (!fromCanvas_) image_ = {};  // the device holds the pixels now
}

Vec2 Text::PreferredSize() const {
    const float scale = PixelScale();
    // Width 0 turns wrapping off in StyleFor, even when wrap_ is on.
    const TextExtent e = TextRasterizer::Default().Measure(text_, StyleFor(scale, 0));
    return {static_cast<float>(e.width) / scale, static_cast<float>(e.height) / scale};
}

float Text::PreferredWidth(std::string_view text) const {
    const float scale = PixelScale();
    return static_cast<float>(TextRasterizer::Default().Measure(text, StyleFor(scale, 0)).width) / scale;
}

float Text::PreferredHeight(std::string_view text, float width) const {
    const float scale = PixelScale();
    return static_cast<float>(TextRasterizer::Default().Measure(text, StyleFor(scale, width)).height) / scale;
}

void Text::Describe(NodeDescription& out) const {
    if (!out.text) out.text = text_;
}

}  // namespace vel::ui
