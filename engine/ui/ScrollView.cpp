/*
 * Scrolls a content rect along one axis under a viewport. The position is measured from the two
 * rects each time it is needed, and moves are written as changes to the content's anchored
 * position. The drag handlers make the content follow the pointer, while Advance, run once per
 * frame, turns that motion into a velocity and, after release, spends it as inertia or springs the
 * content back. Advance alone raises onValueChanged, so moves made elsewhere are reported at its
 * next run.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace vel::ui {

namespace {
// Pulling `overshoot` past an end moves the content less and less, never more than the viewport.
float Rubber(float overshoot, float viewLength) {
    // An overshoot of 100 in a view of 500 gives 0.11, then 1 - 1/1.11 = 0.099, so the content
    // moves about 50. A view without length would divide by zero.
    if (viewLength <= 0) return 0;
    return (1 - 1 / (overshoot * 0.55f / viewLength + 1)) * viewLength;
}

// Critically damped spring towards `target` (velocity updated in place).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any positive dt, so a long frame can't
    // make the spring blow up.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step passed the target; it then stops there, so the spring doesn't swing to
    // the other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollView::content() const { return content_.Get(); }
void ScrollView::SetContent(RectTransform* content) { content_ = content; }

RectTransform* ScrollView::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return node().GetComponent<RectTransform>();
}

void ScrollView::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    if (viewport && !viewport->node().GetComponent<RectMask>()) viewport->node().AddComponent<RectMask>();
}

void ScrollView::OnCreate() {
    if (!node().GetComponent<RectTransform>()) node().AddComponent<RectTransform>();
    // Relies on the RectTransform ensured just above, since viewport() falls back to it when no
    // other viewport is set.
    if (RectTransform* v = viewport(); v && !v->node().GetComponent<RectMask>()) v->node().AddComponent<RectMask>();
    lastPosition_ = lastNotified_ = scrollPosition();
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
}

float ScrollView::viewportLength() const {
    RectTransform* v = viewport();
    return v ? Get(v->size(), axis) : 0;
}

float ScrollView::contentLength() const {
    RectTransform* c = content();
    return c ? Get(c->size(), axis) : 0;
}

float ScrollView::maxScrollPosition() const { return std::max(0.0f, contentLength() - viewportLength()); }

float ScrollView::RawPosition() const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return 0;
    const Rect vr = v->rect();
    const Rect cr = c->rect();
    // The content's leading corner in viewport space.
    const Vec2 lead = axis == Axis::Vertical ? Vec2{cr.x, cr.yMax()} : Vec2{cr.x, cr.y};
    const Vec2 inView = v->node().transform().InverseTransformPoint(c->node().transform().TransformPoint(lead));
    // Both signs make the value grow towards the end: content whose top lies 120 above the
    // viewport's top, or whose left lies 120 to the left of the viewport's, is at 120.
    return axis == Axis::Vertical ? inView.y - vr.yMax() : vr.x - inView.x;
}

float ScrollView::scrollPosition() const { return RawPosition(); }

void ScrollView::MoveContentBy(float delta) {
    RectTransform* c = content();
    if (!c || delta == 0) return;
    Vec2 p = c->anchoredPosition();
    if (axis == Axis::Vertical)
        p.y += delta;
    else
        p.x -= delta;
    c->SetAnchoredPosition(p);
}

void ScrollView::SetScrollPosition(float position) {
    // A NaN in the anchored position would stay there, since later moves only add to it.
    if (!std::isfinite(position)) return;
    if (movement == Movement::Clamped) position = std::clamp(position, 0.0f, maxScrollPosition());
    MoveContentBy(position - RawPosition());
}

float ScrollView::normalizedPosition() const {
    const float m = maxScrollPosition();
    return m > 0 ? scrollPosition() / m : 0;
}

void ScrollView::SetNormalizedPosition(float n) { SetScrollPosition(std::clamp(n, 0.0f, 1.0f) * maxScrollPosition()); }

std::optional<Vec2> ScrollView::ScreenToViewport(Vec2 screen) const {
    RectTransform* v = viewport();
    if (!v) return std::nullopt;
    Canvas* canvas = Canvas::RootCanvasOf(v->node());
    if (!canvas) return std::nullopt;
    const auto world = canvas->ScreenToWorld(screen);
    if (!world) return std::nullopt;
    return v->node().transform().InverseTransformPoint(*world);
}

// Stops a glide without starting a drag; content past an elastic end still springs back, as
// dragging_ is left alone.
void ScrollView::OnInitializePotentialDrag(PointerEventData&) { velocity_ = 0; }

void ScrollView::OnBeginDrag(PointerEventData& e) {
    const auto p = ScreenToViewport(e.position);
    if (!p) return;
    dragging_ = true;
    dragStartPointer_ = *p;
    dragStartPosition_ = scrollPosition();
}

void ScrollView::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    // The pointer is measured against the viewport because the content moves beneath it. Using the
    // total travel since the start keeps the rubber resistance from piling up event by event.
    const auto p = ScreenToViewport(e.position);
    if (!p) return;
    const Vec2 d = *p - dragStartPointer_;
    float target = dragStartPosition_ + (axis == Axis::Vertical ? d.y : -d.x);
    const float max = maxScrollPosition();
    if (movement == Movement::Elastic) {
        const float view = viewportLength();
        if (target < 0) target = -Rubber(-target, view);
        if (target > max) target = max + Rubber(target - max, view);
    } else if (movement == Movement::Clamped) {
        target = std::clamp(target, 0.0f, max);
    }
    MoveContentBy(target - RawPosition());
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::OnLateFrame() {
    const float dt = Engine::Exists() ? Engine::Get().clock().unscaledDeltaTime() : 0;
    Advance(dt);
}

void ScrollView::Advance(float dt) {
    if (dt <= 0) return;
    float pos = scrollPosition();
    const float max = maxScrollPosition();
    if (!dragging_) {
        // Signed way back to the nearer end: -30 gives 30, max + 20 gives -20, and 0 means within
        // range.
        const float back = pos < 0 ? -pos : pos > max ? max - pos : 0;
        if (back != 0 && movement == Movement::Elastic) {
            const float target = pos + back;
            float next = SmoothDamp(pos, target, velocity_, elasticity, dt);
            if (std::fabs(next - target) < 0.1f) {
                next = target;
                velocity_ = 0;
            }
            MoveContentBy(next - pos);
        } else if (back != 0 && movement == Movement::Clamped) {
            MoveContentBy(back);
            velocity_ = 0;
        } else if (inertia && velocity_ != 0) {
            // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed
            // of 1000 is 135 after one second.
            velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
            if (std::fabs(velocity_) < 1) velocity_ = 0;
            float next = pos + velocity_ * dt;
            if (movement == Movement::Clamped && (next < 0 || next > max)) {
                next = std::clamp(next, 0.0f, max);
                velocity_ = 0;
            }
            MoveContentBy(next - pos);
        } else if (!inertia) {
            velocity_ = 0;
        }
    } else if (inertia) {
        // While dragging, follow the pointer's speed (smoothed over a few frames).
        const float now = (pos - lastPosition_) / dt;
        // At 60 frames per second the new speed weighs about 1/6; frames of 0.1 s or longer take
        // it whole.
        velocity_ = Lerp(velocity_, now, std::min(1.0f, dt * 10));
    } else {
        velocity_ = 0;
    }
    pos = scrollPosition();
    lastPosition_ = pos;
    if (pos != lastNotified_) {
        // Stored before the call, so if a listener moves the content again, the next Advance still
        // sees a change and reports it.
        lastNotified_ = pos;
        onValueChanged.Invoke(pos);
    }
}

}  // namespace vel::ui
