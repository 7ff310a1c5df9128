/*
 * Configures a tween, hands it the completion and keeps it so Stop can kill it.
 */
#include "game/ui/UITransition.h"

void UITransition::Stop() { Tween.Kill(false); }

void UITransition::Start(vel::Tween tween, std::function<void()> onCompleted) {
    tween.SetEase(ease).SetDelay(delay).SetUnscaled(unscaled);
    if (onCompleted) tween.OnComplete(std::move(onCompleted));
    Tween = tween;
}
