/*
 * Moves a rectangle between two anchored positions, with ResolveTarget supplying the rectangle to
 * each operation, so a transition played before OnCreate still finds its default target.
 */
#include "game/ui/UIAnchorPosition.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

void UIAnchorPosition::OnCreate() { ResolveTarget(); }

vel::ui::RectTransform* UIAnchorPosition::ResolveTarget() {
    // Never assigned (not merely destroyed): the own rectangle, if any.
    if (!target.Id()) target = node().GetComponent<vel::ui::RectTransform>();
    return target.Get();
}

void UIAnchorPosition::ResetState() {
    if (auto* t = ResolveTarget()) t->SetAnchoredPosition(from);
    Tween.Kill(false);
}

void UIAnchorPosition::DoTransition(std::function<void()> onCompleted) {
    // The tween is given only its end, so the rectangle must first be put at `from`; otherwise a
    // replay would start wherever the last one stopped.
    ResetState();
    auto* t = ResolveTarget();
    if (!t) return;
    Start(vel::ui::TweenAnchoredPosition(*t, to, duration, snapping), std::move(onCompleted));
}

void UIAnchorPosition::CopyStartState() {
    if (auto* t = ResolveTarget()) from = t->anchoredPosition();
}

void UIAnchorPosition::CopyFinishState() {
    if (auto* t = ResolveTarget()) to = t->anchoredPosition();
}
