// The one-line text field: focus by tap, typed text from Input, Backspace
// (held, it repeats), Return, the caret, the placeholder, the change signal.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/ImageFile.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInputField.h"
#include "ui/UiTestSupport.h"

using namespace uitest;

namespace {

class TextInputFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        canvas = f.AddCanvas();
        field = AddField("filter", {0, 500});
        field->onValueChanged.AddListener([this](const std::string& v) { changes.push_back(v); });
        field->onFocusChanged.AddListener([this](bool on) { focusChanges.push_back(on); });
    }
    TextInputField* AddField(const char* name, Vec2 pos) {
        ui::Image* box = UiFixture::AddImage(&canvas->node(), name, pos, {600, 90});
        auto* input = box->node().AddComponent<TextInputField>();
        input->textComponent()->SetFontSize(40);
        return input;
    }
    // Screen point of a spot on the canvas (the canvas is the 1080 x 1920 screen, centre origin).
    static Vec2 At(Vec2 pos) { return {540 + pos.x, 960 + pos.y}; }
    void Type(const char* text) {
        Input::Get().Text(text);
        f.engine->Step();
    }
    void Press(const char* key) {
        Input::Get().KeyDown(key);
        f.engine->Step();
        Input::Get().KeyUp(key);
        f.engine->Step();
    }

    // Declared before the engine: the field still reports losing focus while the engine goes.
    std::vector<std::string> changes;
    std::vector<bool> focusChanges;
    UiFixture f;
    Canvas* canvas = nullptr;
    TextInputField* field = nullptr;
};

}  // namespace

TEST_F(TextInputFieldTest, TapFocusesThenTypedTextAndBackspaceEdit) {
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "no focus, no typing";
    f.Tap(At({0, 500}));
    ASSERT_TRUE(field->focused());
    EXPECT_EQ(TextInputField::Focused(), field);

    Type("H\xC3\xA9!");  // "Hé!"
    Press("Backspace");
    Press("Backspace");  // the two bytes of "é" go together
    Type("i\n\t");       // control characters are dropped

    EXPECT_EQ(field->text(), "Hi");
    EXPECT_EQ(changes, (std::vector<std::string>{"H\xC3\xA9!", "H\xC3\xA9", "H", "Hi"}));
    EXPECT_EQ(field->textComponent()->text(), "Hi");
    EXPECT_EQ(focusChanges, std::vector<bool>{true});
}

TEST_F(TextInputFieldTest, FocusGoesOnAPressElsewhereEscapeOrAnotherField) {
    TextInputField* other = AddField("other", {0, -300});
    struct Case {
        const char* what;
        std::function<void()> leave;
    } cases[] = {
        {"press elsewhere",
         [&] {
             f.Tap(At({0, 0}));
         }},
        {"Escape", [&] { Press("Escape"); }},
        {"another field",
         [&] {
             f.Tap(At({0, -300}));
         }},
        {"disabled",
         [&] {
             field->SetEnabled(false);
             f.engine->Step();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        field->SetEnabled(true);
        f.Tap(At({0, 500}));
        ASSERT_TRUE(field->focused());
        c.leave();
        EXPECT_FALSE(field->focused());
        Type("x");
        EXPECT_EQ(field->text(), "");
    }
    // The other field took the "x" of the third case, then lost the focus to the tap of the fourth.
    EXPECT_EQ(other->text(), "x");
    EXPECT_FALSE(other->focused());
}

TEST_F(TextInputFieldTest, HeldBackspaceRepeatsAfterADelay) {
    field->SetText("abcdefghijklmnopqrstuvwxyz");
    f.Tap(At({0, 500}));
    Input::Get().KeyDown("Backspace");
    f.engine->Step();
    EXPECT_EQ(field->text().size(), 25u);
    f.engine->Run(24);  // 0.4 s: still inside the delay
    EXPECT_EQ(field->text().size(), 25u);
    f.engine->Run(36);  // to 1 s: a character every 0.05 s after 0.5 s
    EXPECT_NEAR(double(field->text().size()), 25.0 - 10.0, 1.0);
    Input::Get().KeyUp("Backspace");
    f.engine->Step();
    const size_t left = field->text().size();
    f.engine->Run(30);
    EXPECT_EQ(field->text().size(), left);
}

TEST_F(TextInputFieldTest, LimitReturnAndPlaceholder) {
    field->SetPlaceholder("Filter");
    EXPECT_EQ(field->textComponent()->text(), "Filter");
    field->characterLimit = 4;
    std::vector<std::string> submitted;
    field->onSubmit.AddListener([&](const std::string& v) { submitted.push_back(v); });

    f.Tap(At({0, 500}));
    EXPECT_EQ(field->textComponent()->text(), "") << "the placeholder goes with the focus";
    Type(
        "ab\xC3\xA9"
        "cdef");
    EXPECT_EQ(field->text(),
              "ab\xC3\xA9"
              "c");
    Press("Return");
    EXPECT_EQ(submitted, std::vector<std::string>{"ab\xC3\xA9"
                                                  "c"});
    EXPECT_TRUE(field->focused());

    field->SetText("");
    field->Blur();
    EXPECT_EQ(field->textComponent()->text(), "Filter");
    EXPECT_EQ(changes.back(), "");
}

TEST_F(TextInputFieldTest, CaretBlinksAfterTheLastCharacterAndLongTextShowsItsEnd) {
    EXPECT_FALSE(field->caretVisible());
    f.Tap(At({0, 500}));
    EXPECT_TRUE(field->caretVisible());
    f.engine->Run(36);  // 0.6 s: the off half of the blink
    EXPECT_FALSE(field->caretVisible());
    f.engine->Run(30);
    EXPECT_TRUE(field->caretVisible());

    auto caretX = [&] { return field->caret()->node().GetComponent<RectTransform>()->anchoredPosition().x; };
    const float empty = caretX();
    Type("abc");
    const float three = caretX();
    EXPECT_GT(three, empty + 30);

    std::string longText;
    for (int i = 0; i < 60; ++i) longText += char('a' + i % 26);
    field->SetText(longText + "END");
    const std::string& shown = field->shownText();
    EXPECT_LT(shown.size(), longText.size());
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "END");
    EXPECT_LE(field->textComponent()->PreferredWidth(shown), 600 - 2 * field->padding.x);
    EXPECT_LE(caretX(), 600);
}
