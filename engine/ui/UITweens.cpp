/*
 * Starts tweens on UI elements. Each function hands Make a way to read and a way to write one
 * value, and Make wraps both for the engine's tween system and returns the running handle.
 */
#include "engine/ui/UITweens.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace vel::ui {

namespace {
// A tween of one value of component C, through Refs so a destroyed element is never touched.
template <class T, class C, class Get, class SetFn>
Tween Make(C& c, T to, float duration, Get get, SetFn set) {
    // Both lambdas copy this Ref and look the component up at every call instead of keeping the
    // bare reference c.
    Ref<C> ref(&c);
    std::function<T()> getter = [ref, get]() -> T {
        C* p = ref.Get();
        // With the element gone the getter still has to return something, so it gives the type's
        // default value, while the setter does nothing.
        return p ? get(*p) : T{};
    };
    std::function<void(T)> setter = [ref, set](T v) {
        if (C* p = ref.Get()) set(*p, v);
    };
    // The target is the node, not the component, so tweens of several components on one node share
    // it.
    return Engine::Get().tweens().To<T>(std::move(getter), std::move(setter), to, duration).SetTarget(c.node());
}
}  // namespace

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float duration, bool snapping) {
    return Make<Vec2>(
        rect, to, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [snapping](RectTransform& r, Vec2 v) {
            // Rounds only the value applied, to whole canvas units: 10.4 is set as 10, and 10.6 as
            // 11.
            if (snapping) v = {std::round(v.x), std::round(v.y)};
            r.SetAnchoredPosition(v);
        });
}

Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float duration) {
    return Make<Vec2>(
        rect, to, duration, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); });
}

Tween TweenColor(Graphic& graphic, Color to, float duration) {
    return Make<Color>(
        graphic, to, duration, [](Graphic& g) { return g.color(); }, [](Graphic& g, Color c) { g.SetColor(c); });
}

Tween TweenAlpha(Graphic& graphic, float to, float duration) {
    return Make<float>(
        graphic, to, duration, [](Graphic& g) { return g.alpha(); }, [](Graphic& g, float a) { g.SetAlpha(a); });
}

Tween TweenAlpha(InputGroup& group, float to, float duration) {
    return Make<float>(
        group, to, duration, [](InputGroup& g) { return g.alpha; }, [](InputGroup& g, float a) { g.alpha = a; });
}

Tween TweenScrollPosition(ScrollView& view, float to, float duration) {
    return Make<float>(
        view, to, duration, [](ScrollView& v) { return v.scrollPosition(); },
        [](ScrollView& v, float p) {
            // SetScrollPosition keeps the velocity, so without this stop leftover inertia would go
            // on moving the content between the tween's steps. It runs at every step, which also
            // cancels speed gained while the tween is running.
            v.StopMovement();
            v.SetScrollPosition(p);
        });
}

Tween TweenScrollPosition(RecyclingList& list, float to, float duration) {
    return Make<float>(
        list, to, duration, [](RecyclingList& l) { return l.scrollPosition(); },
        [](RecyclingList& l, float p) {
            // The speed belongs to the list's scroll view, but the position is set through the
            // list itself.
            l.scrollView().StopMovement();
            l.SetScrollPosition(p);
        });
}

}  // namespace vel::ui
