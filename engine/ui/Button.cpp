/*
 * Turns pointer events and the interactable switches into one of three states and shows that state
 * as a tint and a scale. The event handlers change pressed_ and call ApplyState, which records
 * what it showed; OnLateFrame compares against that record to catch changes that arrive without an
 * event, such as a group switched off or a colour edited.
 */
#include "engine/ui/Button.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputGroup.h"

namespace vel::ui {

void Button::SetInteractable(bool on) {
    interactable_ = on;
    // Drops a press in progress, so enabling the button again does not show it as still held.
    if (!on) pressed_ = false;
    ApplyState();
}

bool Button::IsInteractable() const { return interactable_ && InputGroup::Interactable(node(), groups_); }

Button::State Button::state() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

Graphic* Button::targetGraphic() const {
    // A target that was never set falls back to the node's own graphic.
    if (Graphic* g = targetGraphic_.Get()) return g;
    return node().GetComponent<Graphic>();
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyState();
}

// Clears the press even when the button was disabled while held, so the state cannot stick.
void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyState();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnDisable() {
    pressed_ = false;
    ApplyState();
}

void Button::OnLateFrame() {
    // An inactive button is shown as Normal, not as Disabled.
    const State s = IsActiveAndEnabled() ? state() : State::Normal;
    const Applied& a = applied_;
    // The tree's shape covers the target graphic (found on the node, or
    // destroyed); only the button sets a graphic's tint.
    if (a.valid && a.state == s && a.transition == transition && a.normal == normalColor && a.pressed == pressedColor &&
        a.disabled == disabledColor && a.pressedScale == pressedScale && a.structure == Node::StructureGeneration())
        return;
    ApplyState();
}

void Button::ApplyState() {
    const State s = IsActiveAndEnabled() ? state() : State::Normal;
    applied_ = {
        true, s, transition, normalColor, pressedColor, disabledColor, pressedScale, Node::StructureGeneration()};
    Graphic* g = targetGraphic();
    if (g && transition != Transition::None) {
        const Color c = s == State::Pressed ? pressedColor : s == State::Disabled ? disabledColor : normalColor;
        if (g->tint() != c) g->SetTint(c);
    }
    // Scale: shrink while pressed, back to the size it had when pressed.
    Transform& t = node().transform();
    const bool wantScaled = transition == Transition::Scale && s == State::Pressed;
    // The size is remembered only on entering the pressed look. Without scaled_, a second call
    // while held would shrink again: 1, 0.95, then 0.9025.
    if (wantScaled && !scaled_) {
        unpressedScale_ = t.localScale();
        t.SetLocalScale(unpressedScale_ * pressedScale);
        scaled_ = true;
    } else if (!wantScaled && scaled_) {
        t.SetLocalScale(unpressedScale_);
        scaled_ = false;
    }
}

}  // namespace vel::ui
