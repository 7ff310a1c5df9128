/*
 * Holds one line of text and keeps its label and blinking caret in step with it. SetText, typing
 * and erasing all go through Edit, which stores the value, redraws through Refresh and then tells
 * the listeners. Focus is recorded twice, as a flag in the field and as one reference shared by
 * the whole program, and Focus and Blur change both. OnFrame compares the label's rect with the
 * one last drawn, then reads the input if the field has the focus.
 */
#include "engine/ui/TextInputField.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vel::ui {

namespace {

Ref<TextInputField>& FocusedField() {
    static Ref<TextInputField> field;
    return field;
}

// UTF-8 bytes after a character's first have the form 10xxxxxx. For é (C3 A9), A9 & C0 is 80, a
// continuation, while C3 & C0 is C0, a start.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CountCharacters(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// Typed text without control characters (line breaks, tabs, DEL).
std::string Printable(std::string_view typed) {
    std::string out;
    for (char c : typed) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so multi-byte characters survive. As a signed char they would
        // be negative and fail the first test.
        if (u >= 0x20 && u != 0x7F) out += c;
    }
    return out;
}

// The first `count` characters of s (whole UTF-8 sequences).
std::string FirstCharacters(std::string_view s, size_t count) {
    size_t i = 0, seen = 0;
    while (i < s.size()) {
        if (!IsContinuation(s[i])) {
            // The stop comes at the start of the next character, so the last one counted keeps its
            // continuation bytes: "aéb" with count 2 stops at byte 3 and gives "aé".
            if (seen == count) break;
            ++seen;
        }
        ++i;
    }
    return std::string(s.substr(0, i));
}

float UnscaledNow() { return Engine::Get().clock().unscaledTime(); }

}  // namespace

TextInputField* TextInputField::Focused() { return FocusedField().Get(); }

void TextInputField::OnCreate() {
    if (Text* t = node().GetComponentInChildren<Text>(true)) {
        textComponent_ = Ref<Text>(t);
    } else {
        Node* n = Node::Create("Text", &node());
        auto* rt = n->AddComponent<RectTransform>();
        rt->Stretch();
        rt->SetOffsetMin(padding);
        rt->SetOffsetMax({-padding.x, -padding.y});
        auto* label = n->AddComponent<Text>();
        label->SetWrap(false);
        label->SetAlignment(TextAnchor::MiddleLeft);
        label->SetRaycastTarget(false);
        textComponent_ = Ref<Text>(label);
    }
    Node* caretNode = nullptr;
    // There is no break, so the last child named "Caret" is taken when several exist.
    for (size_t i = 0; i < node().childCount(); ++i)
        if (node().child(i)->name() == "Caret") caretNode = node().child(i);
    if (!caretNode) {
        caretNode = Node::Create("Caret", &node());
        caretNode->AddComponent<RectTransform>();
        caretNode->AddComponent<Image>();
    }
    caret_ = Ref<Image>(caretNode->GetComponent<Image>());
    if (auto* rt = caretNode->GetComponent<RectTransform>()) {
        // Anchored to the left edge at half height, so the x set in Refresh is a distance from the
        // field's left side.
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        rt->SetPivot({0, 0.5f});
    }
    if (caret_) caret_->SetRaycastTarget(false);
    Refresh();
}

void TextInputField::SetText(std::string text) {
    text = Printable(text);
    if (characterLimit > 0 && CountCharacters(text) > size_t(characterLimit))
        text = FirstCharacters(text, size_t(characterLimit));
    Edit(std::move(text));
}

void TextInputField::SetPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    Refresh();
}

// An unchanged text returns early without an event. Listeners run last, when the value and label
// are already new.
void TextInputField::Edit(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    blinkStart_ = UnscaledNow();  // the caret shows at once after a change
    Refresh();
    onValueChanged.Invoke(text_);
}

void TextInputField::Focus() {
    if (focused_) return;
    // The old field loses the focus first, so its onFocusChanged(false) comes before this field's
    // onFocusChanged(true).
    if (TextInputField* other = Focused(); other && other != this) other->Blur();
    focused_ = true;
    FocusedField() = Ref<TextInputField>(this);
    blinkStart_ = UnscaledNow();
    // Text typed before the focus came is not this field's.
    Refresh();
    onFocusChanged.Invoke(true);
}

void TextInputField::Blur() {
    // Blur is called from both OnDisable and OnDestroy; this return keeps the second call from
    // raising the event again.
    if (!focused_) return;
    focused_ = false;
    if (Focused() == this) FocusedField() = Ref<TextInputField>();
    Refresh();
    onFocusChanged.Invoke(false);
}

bool TextInputField::caretVisible() const {
    if (!focused_ || !Engine::Exists()) return false;
    // A period of zero or less counts as 1, which keeps fmod from dividing by zero. With period 1
    // and a change at 10.0, the caret shows at 10.3 and is hidden at 10.7.
    const float period = caretBlinkPeriod > 0 ? caretBlinkPeriod : 1;
    return std::fmod(UnscaledNow() - blinkStart_, period) < period / 2;
}

void TextInputField::OnPointerDown(PointerEventData&) {
    // Tells OnFrame that the press landed here; otherwise the same press would take the focus away
    // again.
    pressedThisFrame_ = true;
    Focus();
}

void TextInputField::EraseLast() {
    if (text_.empty()) return;
    std::string t = text_;
    while (!t.empty() && IsContinuation(t.back())) t.pop_back();
    // The loop above has removed the continuation bytes, so this drops the first byte: "aé" loses
    // A9, then C3, leaving "a".
    if (!t.empty()) t.pop_back();
    Edit(std::move(t));
}

void TextInputField::OnFrame() {
    // Read and reset before any return, so a press does not count for a later frame.
    const bool pressedHere = pressedThisFrame_;
    pressedThisFrame_ = false;
    // A resized field shows a different part of a long text.
    if (Text* label = textComponent())
        if (auto* rt = label->node().GetComponent<RectTransform>()) {
            rt->rect();
            if (rt->rectVersion() != seenRectVersion_) Refresh();
        }
    if (!focused_) {
        if (caret_) caret_->SetColor(Color::Clear());
        return;
    }
    Input& in = Input::Get();
    if (in.pointerWentDown() && !pressedHere) {
        Blur();
        return;
    }
    if (in.KeyWentDown("Escape")) {
        Blur();
        return;
    }
    if (std::string typed = Printable(in.textThisFrame()); !typed.empty()) {
        std::string t = text_ + typed;
        // The limit cuts the end: with a limit of 5, "abcd" plus "xyz" gives "abcdx". If the field
        // was already full, the result equals the old text and Edit does nothing.
        if (characterLimit > 0 && CountCharacters(t) > size_t(characterLimit))
            t = FirstCharacters(t, size_t(characterLimit));
        Edit(std::move(t));
    }
    const float now = UnscaledNow();
    if (in.KeyWentDown("Backspace")) {
        EraseLast();
        repeatAt_ = now + repeatDelay;
    } else if (in.KeyHeld("Backspace") && now >= repeatAt_) {
        EraseLast();
        // Counted from the planned time, not from now: pressed at 10.0, the first repeat is due at
        // 10.5 and the next at 10.55, even if the frame came at 10.52. The 0.01 floor keeps the
        // time moving when the interval is zero or negative.
        repeatAt_ += std::max(0.01f, repeatInterval);
    }
    if (in.KeyWentDown("Return") || in.KeyWentDown("Keypad Enter")) onSubmit.Invoke(text_);
    if (caret_) caret_->SetColor(caretVisible() ? textColor : Color::Clear());
}

void TextInputField::Refresh() {
    Text* label = textComponent();
    if (!label) return;
    const bool showPlaceholder = text_.empty() && !focused_;
    label->SetColor(showPlaceholder ? placeholderColor : textColor);
    // Only the end of a text too wide for the field is shown.
    shown_ = showPlaceholder ? placeholder_ : text_;
    float width = 0;
    auto* labelRect = label->node().GetComponent<RectTransform>();
    // Space for the caret is set aside, so it still fits after a text that fills the label.
    const float room = labelRect ? labelRect->rect().width - caretWidth : 0;
    if (labelRect) seenRectVersion_ = labelRect->rectVersion();
    if (!showPlaceholder && room > 0) {
        width = label->PreferredWidth(shown_);
        // Drops one whole character from the front and measures again. With characters 10 wide and
        // room for 35, "abcde" (50) becomes "bcde" (40), then "cde" (30).
        while (width > room && !shown_.empty()) {
            size_t cut = 1;
            while (cut < shown_.size() && IsContinuation(shown_[cut])) ++cut;
            shown_.erase(0, cut);
            width = label->PreferredWidth(shown_);
        }
    }
    label->SetText(shown_);
    Image* caretImage = caret_.Get();
    if (!caretImage) return;
    if (auto* rt = caretImage->node().GetComponent<RectTransform>()) {
        const float left = labelRect ? labelRect->offsetMin().x : padding.x;
        rt->SetAnchoredPosition({left + (showPlaceholder ? 0 : width) + 1, 0});
        rt->SetSizeDelta({caretWidth, label->fontSize() * 1.15f});
    }
    caretImage->SetColor(caretVisible() ? textColor : Color::Clear());
}

}  // namespace vel::ui
