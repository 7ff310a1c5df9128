#pragma once
// TextInputField: a one-line text entry box (a search or filter field).
//
// - Put it on a node with a RectTransform and a Graphic (its background, the
//   area a tap hits). On creation it makes its two children when they are
//   missing: "Text" (a ui::Text filling the rect less `padding`, one line,
//   left aligned) and "Caret" (a thin ui::Image).
// - A tap on the field focuses it (onFocusChanged(true)); a press anywhere
//   else, Escape, disabling it or Blur() take the focus away. One field of
//   the program is focused at a time.
// - While focused it takes the typed text of each frame from the Input
//   service (control characters and line breaks dropped; at most
//   characterLimit characters when above 0); Backspace removes the last
//   character and, held, repeats after repeatDelay every repeatInterval
//   seconds (unscaled time); Return or Enter calls onSubmit(text).
// - onValueChanged(text) runs after every change, typed or through SetText.
// - The text is shown in textComponent; when it is wider than the field only
//   its end is shown, so the last characters typed stay in sight. When the
//   value is empty and the field has no focus, `placeholder` is shown in
//   placeholderColor. The caret, after the last character, blinks while
//   focused (on for half of caretBlinkPeriod).

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Signal.h"

namespace vel::ui {

class Image;
class Text;

class TextInputField : public Component, public PointerDownHandler {
  public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;
    Signal<bool> onFocusChanged;

    int characterLimit = 0;  // 0: no limit
    float caretBlinkPeriod = 1.0f;
    float caretWidth = 3;
    float repeatDelay = 0.5f;
    float repeatInterval = 0.05f;
    Vec2 padding{16, 8};  // between the rect and the text, used when making the Text child
    Color textColor{0.15f, 0.15f, 0.2f, 1};
    Color placeholderColor{0.15f, 0.15f, 0.2f, 0.45f};

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& placeholder() const { return placeholder_; }
    void SetPlaceholder(std::string text);

    bool focused() const { return focused_; }
    void Focus();
    void Blur();
    // The field with the focus; null when none.
    static TextInputField* Focused();

    Text* textComponent() const { return textComponent_.Get(); }
    Image* caret() const { return caret_.Get(); }
    // The part of the text shown (its end when the whole does not fit).
    const std::string& shownText() const { return shown_; }
    // Whether the caret is drawn this frame.
    bool caretVisible() const;

    void OnCreate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnFrame() override;
    void OnDisable() override { Blur(); }
    void OnDestroy() override { Blur(); }

  private:
    void Edit(std::string text);
    void Refresh();
    void EraseLast();

    std::string text_;
    std::string placeholder_;
    std::string shown_;
    bool focused_ = false;
    bool pressedThisFrame_ = false;
    float blinkStart_ = 0;
    float repeatAt_ = 0;
    unsigned seenRectVersion_ = 0;  // of the text's rect at the last refresh
    Ref<Text> textComponent_;
    Ref<Image> caret_;
};

}  // namespace vel::ui
