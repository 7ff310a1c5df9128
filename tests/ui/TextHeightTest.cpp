// A label's height for a given width: what a list sizes rows of different
// texts by. It must match what the label then draws at that width.
#include <gtest/gtest.h>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/Text.h"
#include "ui/UiTestSupport.h"

using namespace uitest;

namespace {

constexpr const char* kLong =
    "ImageFile: 'collection/Velumbra_20240131_235959.png' refused: truncated PNG, kept aside as .damaged";

}  // namespace

TEST(TextHeight, PredictsTheDrawnHeightAtEachWidth) {
    UiFixture f(true);
    Canvas* canvas = f.AddCanvas();
    auto* rt = UiFixture::AddRect(&canvas->node(), "row", {}, {100, 1500});
    auto* text = rt->node().AddComponent<Text>();
    text->SetFontSize(32);
    text->SetText(kLong);
    float previous = 1e9f;
    for (float width : {150.f, 300.f, 600.f, 1000.f, 3000.f}) {
        SCOPED_TRACE(width);
        const float predicted = text->PreferredHeight(width);
        rt->SetSizeDelta({width, 1500});
        f.Frame();
        EXPECT_FLOAT_EQ(predicted, text->renderedSize().y);
        EXPECT_LE(predicted, previous) << "wider never takes more lines";
        previous = predicted;
    }
    const float oneLine = text->PreferredHeight(3000);
    EXPECT_GT(text->PreferredHeight(150), 3 * oneLine);
    // Another text in the same style, without touching the label.
    EXPECT_GT(text->PreferredHeight("a\nb\nc", 3000), 2.5f * oneLine);
    EXPECT_EQ(text->text(), kLong);
    EXPECT_EQ(text->PreferredHeight("", 300), 0.f);
    // Without wrapping only line breaks count.
    text->SetWrap(false);
    EXPECT_FLOAT_EQ(text->PreferredHeight(150), oneLine);
}

TEST(TextHeight, MeasureAgreesWithRender) {
    TextRasterizer& r = TextRasterizer::Default();
    struct Case {
        const char* text;
        int wrap;
    } cases[] = {{kLong, 0}, {kLong, 200}, {"a\n\nb", 0}, {"\n", 0}, {"Wide\xC3\xA9 words", 40}, {"", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle st;
        st.pixelSize = 28;
        st.wrapWidth = c.wrap;
        const vel::Image img = r.Render(c.text, st);
        const TextExtent e = r.Measure(c.text, st);
        EXPECT_EQ(e.width, img.width);
        EXPECT_EQ(e.height, img.height);
    }
}
