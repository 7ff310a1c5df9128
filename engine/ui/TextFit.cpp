/*
 * Once per frame, compares the label's text and rect size with those of the last fit and, on a
 * difference, searches for a font size by measuring, then for a shorter text.
 */
#include "engine/ui/TextFit.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vel::ui {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";  // …

// The longest start of `text` ending at a word that fits `height` with the
// ellipsis after it; just the ellipsis when no word does.
std::string ShortenedToFit(const Text& label, const std::string& text, float width, float height) {
    std::string best = kEllipsis;
    // At the last word find returns npos, so substr takes the whole text and the loop ends after
    // that try.
    for (size_t end = text.find(' ');; end = text.find(' ', end + 1)) {
        const std::string candidate = text.substr(0, end) + kEllipsis;
        if (label.PreferredHeight(candidate, width) > height) break;
        best = candidate;
        if (end == std::string::npos) break;
    }
    return best;
}

}  // namespace

void TextFit::OnLateFrame() { Fit(); }

void TextFit::Fit() {
    Text* label = node().GetComponent<Text>();
    RectTransform* rt = node().GetComponent<RectTransform>();
    if (!label || !rt) return;
    const Vec2 size = rt->size();
    if (label->text() == fitted_ && size == fittedFor_) return;
    if (givenSize_ <= 0) givenSize_ = label->fontSize();
    const std::string text = label->text();

    float fontSize = givenSize_;
    label->SetFontSize(fontSize);
    // Tests the next size before stepping: from 20.5 with a minimum of 16 it stops at 16.5, as
    // 15.5 would be too small.
    while (label->PreferredHeight(size.x) > size.y && fontSize - 1 >= minFontSize) {
        fontSize -= 1;
        label->SetFontSize(fontSize);
    }
    if (label->PreferredHeight(size.x) > size.y) label->SetText(ShortenedToFit(*label, text, size.x, size.y));
    fitted_ = label->text();
    fittedFor_ = size;
}

}  // namespace vel::ui
