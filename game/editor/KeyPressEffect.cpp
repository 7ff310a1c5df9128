/*
 * Polls the watched button once per late frame and starts a look change when the held state
 * differs from the stored one. ShowPressed stores the new state first, so a steady hold does not
 * restart the tween on later frames.
 */
#include "game/editor/KeyPressEffect.h"

#include "engine/core/Easing.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"

void KeyPressEffect::OnCreate() {
    if (!button) button = node().GetComponent<vel::ui::Button>();
}

void KeyPressEffect::OnLateFrame() {
    vel::ui::Button* b = button.Get();
    const bool held = b && b->state() == vel::ui::Button::State::Pressed;
    if (held != pressed) ShowPressed(held);
}

void KeyPressEffect::OnDisable() {
    // A key hidden while held (a page switch) comes back at rest.
    if (!pressed) return;
    pressed = false;
    // The tween is killed before the scale is reset; left running, it could write its own scale
    // over the full size.
    tween.Kill();
    node().transform().SetLocalScale(vel::Vec3::One());
    if (auto* img = backdrop.Get(); img && normalSprite) img->SetSprite(normalSprite);
}

void KeyPressEffect::ShowPressed(bool on) {
    pressed = on;
    if (auto* img = backdrop.Get()) {
        const auto& pic = on ? pressedSprite : normalSprite;
        if (pic) img->SetSprite(pic);
    }
    tween.Kill();
    tween = on ? vel::TweenScale(node(), {pressedScale, pressedScale, 1}, pressDuration).SetEase(vel::Ease::OutQuad)
               : vel::TweenScale(node(), vel::Vec3::One(), bounceDuration).SetEase(vel::Ease::OutBack);
}
