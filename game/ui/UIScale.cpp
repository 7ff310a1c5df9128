#include "game/ui/UIScale.h"

#include "engine/core/Node.h"

void UIScale::OnCreate() { ResolveTarget(); }

vel::Node* UIScale::ResolveTarget() {
    // Never assigned (not merely destroyed): the own node. Resolved on use as
    // well, since a parent may play this before its creation hook has run.
    if (!target.Id()) target = &node();
    return target.Get();
}

void UIScale::ResetState() {
    if (vel::Node* t = ResolveTarget()) t->transform().SetLocalScale(from);
    Tween.Kill(false);
}

void UIScale::DoTransition(std::function<void()> onCompleted) {
    ResetState();
    vel::Node* t = ResolveTarget();
    if (!t) return;
    Start(vel::TweenScale(*t, to, duration), std::move(onCompleted));
}

void UIScale::CopyStartState() {
    if (vel::Node* t = ResolveTarget()) from = t->transform().localScale();
}

void UIScale::CopyFinishState() {
    if (vel::Node* t = ResolveTarget()) to = t->transform().localScale();
}
