// A label kept between renders (a message typed a key at a time) draws only
// the lines that changed: its rendered rows must be, pixel for pixel, what a
// whole render of the same text gives, whatever the edit.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/Text.h"
#include "ui/UiTestSupport.h"

using namespace uitest;

namespace {

// The canvas' rows [0, height) against a whole render of `text`.
void ExpectSameAsWholeRender(TextRasterizer& r, const TextCanvas& canvas, const std::string& text,
                             const TextStyle& st) {
    const vel::Image whole = r.Render(text, st);
    ASSERT_EQ(canvas.width, whole.width);
    ASSERT_EQ(canvas.height, whole.height);
    if (whole.empty()) return;
    ASSERT_GE(canvas.image.height, whole.height);
    EXPECT_EQ(std::memcmp(canvas.image.pixels.data(), whole.pixels.data(), whole.pixels.size()), 0);
    // The room below is transparent.
    for (int y = whole.height; y < canvas.image.height; y += 7)
        for (int x = 0; x < canvas.width; x += 5) ASSERT_EQ(canvas.image.At(x, y)[3], 0) << x << "," << y;
}

}  // namespace

TEST(TextCanvas, EveryEditGivesTheWholeRendersPixels) {
    TextRasterizer& r = TextRasterizer::Default();
    for (auto align : {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right}) {
        for (float spacing : {1.0f, 0.6f}) {  // 0.6: lines overlap, an edit reaches into the line above
            SCOPED_TRACE(int(align) * 10 + int(spacing * 10));
            TextStyle st;
            st.pixelSize = 30;
            st.wrapWidth = 260;
            st.align = align;
            st.lineSpacing = spacing;
            TextCanvas canvas;
            std::string text;
            const std::string typed = "gentle roses\nfor my dearest Ångström, with lilies and tulips everywhere";
            // Typed a character at a time (UTF-8 sequences whole), then deleted back.
            for (size_t i = 0; i < typed.size();) {
                size_t n = 1;
                while (i + n < typed.size() && (static_cast<unsigned char>(typed[i + n]) & 0xC0) == 0x80) ++n;
                text += typed.substr(i, n);
                i += n;
                ASSERT_TRUE(r.RenderInto(text, st, canvas).has_value());
                SCOPED_TRACE(text);
                ExpectSameAsWholeRender(r, canvas, text, st);
                if (HasFailure()) return;
            }
            while (text.size() > 20) {
                text.pop_back();
                const auto rows = r.RenderInto(text, st, canvas);
                ASSERT_TRUE(rows.has_value());
                EXPECT_LE(rows->end, canvas.image.height);
                ExpectSameAsWholeRender(r, canvas, text, st);
            }
            // An edit at the start, a style change, an empty text.
            text = "X" + text;
            r.RenderInto(text, st, canvas);
            ExpectSameAsWholeRender(r, canvas, text, st);
            st.pixelSize = 24;
            r.RenderInto(text, st, canvas);
            ExpectSameAsWholeRender(r, canvas, text, st);
            r.RenderInto("", st, canvas);
            EXPECT_TRUE(canvas.image.empty());
            EXPECT_EQ(canvas.height, 0);
        }
    }
}

TEST(TextCanvas, AGrowingIncrementalLabelLooksLikeAWholeOne) {
    UiFixture f(true, 400, 800);
    if (!f.render) GTEST_SKIP() << "no SDL render device";
    Canvas* canvas = f.AddCanvas();
    auto* kept = UiFixture::AddRect(&canvas->node(), "kept", {-100, 0}, {180, 700})->node().AddComponent<Text>();
    auto* whole = UiFixture::AddRect(&canvas->node(), "whole", {100, 0}, {180, 700})->node().AddComponent<Text>();
    kept->SetIncremental(true);
    for (Text* t : {kept, whole}) {
        t->SetFontSize(24);
        t->SetAlignment(TextAnchor::UpperCenter);
        t->SetColor(Color{1, 0, 0, 1});
    }
    std::string text;
    for (int i = 0; i < 60; ++i) {
        text += i % 7 == 6 ? ' ' : char('a' + i % 26);
        kept->SetText(text);
        whole->SetText(text);
        const vel::Image shot = f.Frame();
        if (i % 10 != 9) continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(kept->renderedSize(), whole->renderedSize());
        // The two halves of the screen hold the same picture, 200 px apart.
        for (int y = 0; y < shot.height; y += 3)
            for (int x = 0; x < 200; x += 2) {
                const uint8_t* a = shot.At(x, y);
                const uint8_t* b = shot.At(x + 200, y);
                ASSERT_TRUE(std::abs(a[0] - b[0]) <= 2 && std::abs(a[1] - b[1]) <= 2) << x << "," << y;
            }
    }
    EXPECT_EQ(kept->renderCount(), whole->renderCount());
}
