#pragma once
// ScrollView: a viewport that shows part of a larger content rect, moved by
// dragging along one axis, with inertia and an elastic edge.
//
// Units: scrollPosition is the content offset in the viewport's units
// (canvas units, the reference's pixels): 0 shows the start of the content
// (its top for a vertical view, its left for a horizontal one), and
// maxScrollPosition() = content length − viewport length shows its end.
// velocity is in the same units per second, positive towards the end.
//
// - The content must be a child of the viewport (by default the scroll
//   view's own node), neither scaled nor rotated against it.
// - Elastic (default) lets a drag pull past the ends with growing
//   resistance and springs back in about `elasticity` seconds; Clamped stops
//   at the ends; Unrestricted never holds it.
// - Inertia: after release the content keeps its speed, which decays to
//   decelerationRate of itself per second (0.135 default) and stops below
//   1 unit/s. Time is unscaled: a paused game still scrolls.
// - The viewport gets a RectMask, so the content is clipped to it.
// - onValueChanged(position) runs in the frame the position changes.
// A drag only starts on an element that the pointer can hit: give the
// viewport a graphic (an Image, possibly transparent).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Signal.h"

namespace vel::ui {

class RectTransform;

class ScrollView : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
  public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    Axis axis = Axis::Vertical;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Signal<float> onValueChanged;

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    // The clipping rect (default: the scroll view's own node).
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);

    float scrollPosition() const;
    // Moves the content; Clamped mode keeps it within 0 .. max. Keeps the velocity.
    void SetScrollPosition(float position);
    float maxScrollPosition() const;
    // 0 at the start .. 1 at the end (0 when the content fits).
    float normalizedPosition() const;
    void SetNormalizedPosition(float n);
    float velocity() const { return velocity_; }
    void SetVelocity(float v) { velocity_ = v; }
    void StopMovement() { velocity_ = 0; }
    bool dragging() const { return dragging_; }
    float contentLength() const;
    float viewportLength() const;

    // Screen pixels to the viewport's local space (empty outside a canvas).
    std::optional<Vec2> ScreenToViewport(Vec2 screen) const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnCreate() override;
    void OnDisable() override;
    // Inertia, springing back and velocity tracking, once per frame.
    void OnLateFrame() override;

    // Advances the motion by dt seconds (OnLateFrame uses the unscaled frame time).
    void Advance(float dt);

  private:
    // Leading edges of content and viewport in viewport space.
    float RawPosition() const;
    void MoveContentBy(float delta);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    float velocity_ = 0;
    bool dragging_ = false;
    Vec2 dragStartPointer_{};
    float dragStartPosition_ = 0;
    float lastPosition_ = 0;
    float lastNotified_ = 0;
};

}  // namespace vel::ui
