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
// Pointer positions are the primary pointer's, screen pixels from the
// bottom-left; world points through the main camera. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics/HitBox2D.h"
#include "engine/render/Camera.h"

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

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override { UpdateCanvasTransform(); }

  private:
    vel::Camera* ViewCamera() const;
    vel::Vec3 PointerScreen() const;
    vel::Vec3 PointerWorldAtTargetDepth() const;
    bool buttonsBound = false;
};
