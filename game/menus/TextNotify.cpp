/*
 * Shows a notice by resetting one moving node and running a single tween that lifts and fades it.
 * Show prepares position, text and colour and ends the earlier float; Float then reads that state
 * and starts the new one. The moving node is the panel when set, otherwise the text itself.
 */
#include "game/menus/TextNotify.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Extentions.h"

namespace {
// The notice stays opaque for this share of the float, then fades out.
constexpr float kFadeFrom = 0.6f;
}  // namespace

void TextNotify::OnAwake() {
    if (txt_Notify) defaultColor_ = txt_Notify->color();
}

void TextNotify::OnFirstFrame() {
    // A notice shown before the first frame already has its tween running and must not be hidden
    // here.
    if (!tween.IsActive())
        if (auto* moving = Moving()) moving->node().SetActive(false);
}

vel::ui::RectTransform* TextNotify::Moving() const {
    if (panel) return panel.Get();
    return txt_Notify ? &txt_Notify->rectTransform() : nullptr;
}

bool TextNotify::IsShowing() const {
    auto* moving = Moving();
    return moving && moving->node().activeInHierarchy();
}

void TextNotify::Show(const std::string& text) { Show(text, defaultColor_); }

void TextNotify::Show(const std::string& text, vel::Color color) {
    vel::ui::RectTransform* moving = Moving();
    if (!moving || !txt_Notify) {
        Logs::LogWarning("TextNotify - Show - the notice has no text: " + text);
        return;
    }
    Logs::Log("TextNotify - Show: " + text);
    moving->SetAnchoredPosition({0, 0});
    moving->node().SetActive(true);
    txt_Notify->SetText(text);
    txt_Notify->SetColor(color);
    // Ends the old float before the new one starts, otherwise both would write the same position
    // and alpha, and the old one's completion could hide the new notice.
    Extentions::CheckKillTween(tween, false);
    Float();
}

void TextNotify::Float() {
    vel::ui::RectTransform* moving = Moving();
    const vel::Ref<vel::ui::RectTransform> rect(moving);
    const vel::Ref<vel::ui::Text> text = txt_Notify;
    auto* pill = moving->node().GetComponent<vel::ui::Image>();
    const vel::Ref<vel::ui::Image> image(pill);
    // Read after Show has set the colour, so the fade scales the requested alpha: a colour at 0.8
    // is drawn at 0.4 when fade is 0.5.
    const float textAlpha = text->alpha();
    // An earlier float may have left the image faded out.
    if (image) image->SetAlpha(1);
    const float height = hightMore;
    const float seconds = std::max(timeDisapear, 0.0f);
    tween = vel::Engine::Get()
                .tweens()
                .To<float>(0.0f, 1.0f, seconds,
                           [rect, text, image, height, textAlpha](float p) {
                               if (!rect) return;
                               rect->SetAnchoredPosition({rect->anchoredPosition().x, height * p});
                               // Full until p reaches 0.6, then linear in p: at p = 0.8 it is 0.2
                               // / 0.4 = 0.5, and at 1 it is 0.
                               const float fade = p <= kFadeFrom ? 1.0f : std::max(0.0f, (1 - p) / (1 - kFadeFrom));
                               if (text) text->SetAlpha(textAlpha * fade);
                               if (image) image->SetAlpha(fade);
                           })
                .SetTarget(moving->node())
                .OnComplete([rect, text, textAlpha] {
                    if (text) text->SetAlpha(textAlpha);
                    if (rect) rect->node().SetActive(false);
                });
}
