// TextFit: a label filled with text of unknown length (an ad's own lines)
// stays inside its rect: smaller type first, then an ellipsis at a word.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "ui/UiTestSupport.h"

using namespace uitest;

namespace {

struct FitCase {
    const char* name;
    std::string text;
    bool smaller;    // the type had to step down
    bool shortened;  // the text had to end with an ellipsis
};

TEST(TextFit, KeepsTheLinesInsideTheRect) {
    const std::string sentence = "Order a spring bouquet in two taps and send it with a note.";
    const FitCase cases[] = {
        {"short", "Petal Post", false, false},
        {"two lines at the given size", sentence, true, false},
        {"far too long", sentence + " " + sentence + " " + sentence + " " + sentence, true, true},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiFixture f(true);
        Canvas* canvas = f.AddCanvas();
        auto* rt = UiFixture::AddRect(&canvas->node(), "body", {}, {560, 44});
        auto* label = rt->node().AddComponent<Text>();
        label->SetFontSize(26);
        auto* fit = rt->node().AddComponent<TextFit>();
        fit->minFontSize = 16;
        label->SetText(c.text);
        f.Frame();

        EXPECT_LE(label->PreferredHeight(560), 44.f) << "the lines stay inside the rect";
        EXPECT_EQ(label->fontSize() < 26, c.smaller) << label->fontSize();
        EXPECT_GE(label->fontSize(), 16.f);
        const bool ellipsis = label->text().size() >= 3 && label->text().ends_with("\xE2\x80\xA6");
        EXPECT_EQ(ellipsis, c.shortened) << label->text();
        if (c.shortened) {
            const std::string kept = label->text().substr(0, label->text().size() - 3);
            EXPECT_EQ(c.text.compare(0, kept.size(), kept), 0) << "a start of the text, ended at a word";
            EXPECT_EQ(c.text[kept.size()], ' ');
        } else {
            EXPECT_EQ(label->text(), c.text);
        }

        // A new, short text starts again from the given size.
        label->SetText("Petal Post");
        f.Frame();
        EXPECT_EQ(label->fontSize(), 26.f);
        EXPECT_EQ(label->text(), "Petal Post");
    }
}

}  // namespace
