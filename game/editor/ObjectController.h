#pragma once
// ObjectController: the manipulation gizmo — a frame around the selected
// stage object with five buttons: drag inside the frame moves the object,
// the corner handle scales and turns it around its centre at once, the
// others mirror it, delete it, or put the gizmo away.
//
// - SetObject(obj): target := obj, take its hit box, show the gizmo (its own
//   node), fit the frame.
// - Frame (UpdateCanvasTransform): at the target's world position plus its
//   hit box offset, turned with the target; size = the hit box size times
//   the target's world scale; turned like the target. `objectCanvas` is the
//   root of a world-space canvas whose node is scaled so one canvas unit is
//   one screen pixel of the main camera: the corner buttons keep their
//   authored size on screen (112 px) whatever the object's scale.
// - Every frame while shown: a lost target hides the gizmo; while the
//   pointer is held a scale-and-rotate gesture (it wins over a drag) or a
//   drag takes one step; on release both end.
// - Drag: the grabbed point stays under the pointer (offset kept from the
//   press). Scale: original scale × (pointer distance from the object's
//   screen centre now / at the press), never below kMinScale either way
//   (a press exactly on the centre leaves the scale alone). Rotate: by the angle the pointer turned
//   around that centre since the last step, about the screen axis.
// - Mirror toggles flipX of the target's own renderer; delete asks the
//   bouquet controller to remove object `id` with its message entry; put
//   away hides the gizmo (the target stays selected).
// - Two fingers: when a second pointer lands while another is held and one
//   of the two is inside the frame, the pair scales the object by how far
//   they spread, turns it by how far they twisted and moves its centre with
//   their midpoint (PinchTwist), from the object as it was when the second
//   finger landed; a drag or handle gesture in progress gives way. When either
//   lifts the pinch ends, and a primary pointer still held drags on from
//   where it is.
// - The wheel over the frame (no pointer held) scales the object by
//   PinchTwist::WheelScale per notch; with Shift held it turns it by
//   PinchTwist::WheelTurn; its centre stays where it is. Notches less than kWheelRunSeconds apart are one
//   run, recorded as one undo step when it ends (GameController::RecordEdit).
// - Snapping (Snapping), unless `snapping` is off, the player's Snapping
//   setting is off (SoundManager::SnappingEnabled) or Alt is held: a drag or
//   pinch puts the object's centre (its hit box centre) on the stage's
//   vertical centre line (the view camera's x) when it comes within
//   Snapping::kCentrePixels screen px of it; a turn (handle, pinch, wheel)
//   lands on a right angle within Snapping::kAngleDegrees. The turn is kept
//   unsnapped on the side, so a slow turn leaves the right angle again. While
//   snapped a guide line shows: `centreGuide` along the centre line,
//   `angleGuide` through the object's centre along its snapped upright axis
//   (thin world-space canvases under the gizmo, made by the gizmo when the
//   scene gave none; they never take a touch).
// - Screen controls first: a pointer that lands on a control drawn over the
//   gizmo (the top bar, undo/redo, the strip, the tabs, the keyboard: any UI
//   element whose canvas comes before the gizmo's in ray cast order) or on a
//   pointer blocker (an ad) belongs to that control. The primary pointer gets
//   this from the UI ray cast itself (overlays are cast first); a second
//   finger or the wheel does not go through it, so a pinch starts only from
//   a finger on the object where no control lies over it, and the wheel over
//   a control leaves the object alone (ControlAt).
// Pointer positions are screen pixels from the bottom-left; world points
// through the main camera. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics/HitBox2D.h"
#include "engine/render/Camera.h"
#include "game/editor/PinchTwist.h"

namespace vel {
class Input;
}
namespace vel::ui {
class Button;
class RectTransform;
}  // namespace vel::ui
class ObjectBase;

class ObjectController : public vel::Component {
  public:
    // The smallest scale the handle leaves an object at: small, and still
    // something to grab and scale back up.
    static constexpr float kMinScale = 0.1f;
    static constexpr double kWheelRunSeconds = 0.5;  // wheel notches closer than this are one step
    static constexpr float kGuideWidth = 4;          // px
    vel::Ref<vel::ui::RectTransform> objectCanvas;
    vel::Ref<vel::ui::Button> dragButton;
    vel::Ref<vel::ui::Button> destroyButton;
    vel::Ref<vel::ui::Button> comfirmButton;
    vel::Ref<vel::ui::Button> rotateButton;
    vel::Ref<vel::ui::Button> flipButton;
    vel::Ref<vel::Node> targetObj;
    vel::Ref<vel::HitBox2D> targetCollider;
    bool isScalingRotating = false;
    bool isDragging = false;
    vel::Vec3 originalMousePos;
    vel::Vec3 flowerScreenPoint;
    vel::Vec3 originalFlowerScale;
    vel::Vec3 offset;
    vel::Vec3 flowerPrevPos;
    vel::Ref<vel::ui::RectTransform> centreGuide;
    vel::Ref<vel::ui::RectTransform> angleGuide;
    bool snapping = true;  // off: nothing snaps (Alt held does the same for a moment)
    bool isPinching = false;

    void SetObject(vel::Node* obj);
    void SetObject(ObjectBase* obj);
    void OnDragButtonDown();
    void OnRotateButtonDown();
    void DestroyObject();
    void ComfirmObject();
    void FlipObject();
    void UpdateCanvasTransform();
    void DragObject();
    void ScaleObject();
    void RotateObject();
    void ScaleAndRotateObject() {
        ScaleObject();
        RotateObject();
    }
    // Whether the gizmo is shown.
    bool IsShown() const;
    // A two-finger gesture or a wheel run not yet over (each ends as one undo step).
    bool GestureInProgress() const { return IsShown() && (isPinching || wheelOpen_); }
    // Whether the object's centre / turn is snapped now (its guide shows).
    bool CentreSnapped() const { return centreSnapped_; }
    bool AngleSnapped() const { return angleSnapped_; }
    // Whether `screen` (px from the bottom-left) is inside the frame.
    bool OverTarget(vel::Vec2 screen) const;
    // Whether a screen control drawn over the gizmo, or a pointer blocker, takes `screen`.
    bool ControlAt(vel::Vec2 screen) const;
    // Inside the frame with no control over it: where the gizmo's gestures may start.
    bool FreeOverTarget(vel::Vec2 screen) const { return OverTarget(screen) && !ControlAt(screen); }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

  private:
    vel::Camera* ViewCamera() const;
    vel::Vec3 PointerScreen() const;
    vel::Vec3 PointerWorldAtTargetDepth() const;
    float UnitsPerPixel() const;
    bool SnapOn() const;
    // Turns the target to `freeDegrees`, snapped.
    void SetTurn(float freeDegrees);
    // The target's centre (its hit box centre) in the world; moves the target so it is at `world`.
    vel::Vec2 CentreWorld() const;
    void KeepCentreAt(vel::Vec2 world);
    // Moves the target along x so its centre sits on the centre line when near it.
    void SnapCentre();
    void TwoFingers(const vel::Input& in);
    void Wheel(const vel::Input& in);
    void CloseWheelRun();
    void EnsureGuides();
    void UpdateGuides();
    bool buttonsBound = false;
    bool centreSnapped_ = false, angleSnapped_ = false;
    // Where the drag's press met the stage; until the pointer leaves it the
    // object stays exactly where it was (a tap to select moves nothing).
    vel::Vec3 dragPressWorld_;
    bool dragMoved_ = false;
    float freeRotation_ = 0;  // the turn before snapping
    PinchTwist pinch_;
    int pinchIds_[2] = {0, 1};
    vel::Vec2 pinchStartMid_{};
    vel::Vec2 pinchStartCentre_{};
    vel::Vec3 pinchStartScale_;
    float pinchStartRotation_ = 0;
    bool wheelOpen_ = false;
    bool wheelRecordPending_ = false;  // a run ended by a change of target, recorded next frame
    double lastWheel_ = 0;
};
