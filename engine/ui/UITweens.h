#pragma once
// Tweens of UI properties, on top of TweenManager::To. Each tween reads its
// start value when it starts (after its delay) and has the element's node as
// its target, so it dies silently with the node.
//
//   TweenAnchoredPosition(*panel, {0, -200}, 0.3f).SetEase(Ease::OutBack);
//   TweenAlpha(*group, 0, 0.2f).OnComplete([] { ... });
//   TweenScrollPosition(*list, list->ScrollPositionOf(10), 0.5f);

#include "engine/core/Tween.h"

namespace vel::ui {

class RectTransform;
class Graphic;
class InputGroup;
class ScrollView;
class RecyclingList;

// snapping: round the position to whole units at each step.
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float duration, bool snapping = false);
Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float duration);
Tween TweenColor(Graphic& graphic, Color to, float duration);
Tween TweenAlpha(Graphic& graphic, float to, float duration);
Tween TweenAlpha(InputGroup& group, float to, float duration);
Tween TweenScrollPosition(ScrollView& view, float to, float duration);
Tween TweenScrollPosition(RecyclingList& list, float to, float duration);

}  // namespace vel::ui
