#include "game/editor/ObjectController.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/GameController.h"
#include "game/editor/ObjectBase.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
}

vel::Camera* ObjectController::ViewCamera() const {
    if (GameController::HasInstance())
        if (vel::Camera* cam = GameController::Instance()->CameraMain()) return cam;
    return vel::Camera::Main();
}

vel::Vec3 ObjectController::PointerScreen() const { return {vel::Input::Get().pointerPosition(), 0}; }

vel::Vec3 ObjectController::PointerWorldAtTargetDepth() const {
    const vel::Camera* cam = ViewCamera();
    vel::Vec3 w = cam ? cam->ScreenToWorldPoint(PointerScreen()) : PointerScreen();
    if (targetObj) w.z = targetObj->transform().position().z;
    return w;
}

bool ObjectController::IsShown() const { return node().activeSelf(); }

void ObjectController::SetObject(ObjectBase* obj) { SetObject(obj ? &obj->node() : nullptr); }

void ObjectController::SetObject(vel::Node* obj) {
    targetObj = obj;
    targetCollider = obj ? obj->GetComponent<vel::HitBox2D>() : nullptr;
    node().SetActive(true);
    UpdateCanvasTransform();
}

void ObjectController::OnFirstFrame() {
    if (buttonsBound) return;
    buttonsBound = true;
    // The buttons may outlive the gizmo: each call goes through a Ref.
    const vel::Ref<ObjectController> self(this);
    auto call = [self](void (ObjectController::*on)()) {
        return [self, on] {
            if (ObjectController* gizmo = self.Get()) (gizmo->*on)();
        };
    };
    if (destroyButton) destroyButton->onClick.AddListener(call(&ObjectController::DestroyObject));
    if (comfirmButton) comfirmButton->onClick.AddListener(call(&ObjectController::ComfirmObject));
    if (flipButton) flipButton->onClick.AddListener(call(&ObjectController::FlipObject));
}

void ObjectController::OnDragButtonDown() {
    if (!targetObj) return;
    isDragging = true;
    const vel::Vec3 w = PointerWorldAtTargetDepth();
    const vel::Vec3 p = targetObj->transform().position();
    offset = {p.x - w.x, p.y - w.y, 0};
}

void ObjectController::OnRotateButtonDown() {
    if (!targetObj) return;
    isScalingRotating = true;
    originalMousePos = PointerScreen();
    originalFlowerScale = targetObj->transform().localScale();
    const vel::Camera* cam = ViewCamera();
    const vel::Vec3 p = targetObj->transform().position();
    flowerScreenPoint = cam ? cam->WorldToScreenPoint(p) : p;
    flowerPrevPos = originalMousePos;
}

void ObjectController::DragObject() {
    if (!isDragging || !targetObj) return;
    const vel::Vec3 w = PointerWorldAtTargetDepth();
    targetObj->transform().SetPosition({w.x + offset.x, w.y + offset.y, w.z + offset.z});
}

void ObjectController::ScaleObject() {
    if (!targetObj) return;
    const vel::Vec3 now = PointerScreen();
    const float d1 = std::hypot(now.x - flowerScreenPoint.x, now.y - flowerScreenPoint.y);
    const float d0 = std::hypot(originalMousePos.x - flowerScreenPoint.x, originalMousePos.y - flowerScreenPoint.y);
    // A press on the very centre has no distance to compare with.
    if (d0 <= 1e-4f) return;
    vel::Vec3 scale = originalFlowerScale * (d1 / d0);
    // Never down to nothing: an object at scale 0 has no size left to grab and
    // no distance to scale it back up from.
    auto atLeast = [](float v) { return std::fabs(v) >= kMinScale ? v : std::copysign(kMinScale, v); };
    scale.x = atLeast(scale.x);
    scale.y = atLeast(scale.y);
    targetObj->transform().SetLocalScale(scale);
}

void ObjectController::RotateObject() {
    if (!targetObj) return;
    const vel::Vec3 now = PointerScreen();
    const float a1 = std::atan2(now.y - flowerScreenPoint.y, now.x - flowerScreenPoint.x) * kRadToDeg;
    const float a0 =
        std::atan2(flowerPrevPos.y - flowerScreenPoint.y, flowerPrevPos.x - flowerScreenPoint.x) * kRadToDeg;
    vel::Transform& t = targetObj->transform();
    t.SetRotation(t.rotation() + (a1 - a0));
    flowerPrevPos = now;
}

void ObjectController::FlipObject() {
    if (!targetObj) return;
    if (auto* r = targetObj->GetComponent<vel::SpriteRenderer>()) r->flipX = !r->flipX;
}

void ObjectController::DestroyObject() {
    if (!targetObj || !GameController::HasInstance()) return;
    const auto* object = targetObj->GetComponent<ObjectBase>();
    if (!object) return;
    GameController::Instance()->DeleteLetterByIndex(object->ID());
}

void ObjectController::ComfirmObject() {
    isDragging = isScalingRotating = false;
    node().SetActive(false);
}

void ObjectController::OnFrame() {
    if (!targetObj) {
        isDragging = isScalingRotating = false;
        node().SetActive(false);
        return;
    }
    const vel::Input& in = vel::Input::Get();
    if (in.pointerHeld()) {
        if (isScalingRotating) {
            ScaleObject();
            RotateObject();
        } else if (isDragging) {
            DragObject();
        }
    }
    if (in.pointerWentUp()) isDragging = isScalingRotating = false;
    UpdateCanvasTransform();
}

void ObjectController::UpdateCanvasTransform() {
    if (!targetObj || !targetCollider || !objectCanvas) return;
    const vel::Transform& t = targetObj->transform();
    const vel::HitBox2D& box = *targetCollider;
    const vel::Vec2 centre = t.TransformPoint(box.offset);
    const vel::Vec3 world = t.lossyScale();
    const vel::Vec2 size{std::fabs(world.x * box.size.x), std::fabs(world.y * box.size.y)};

    // One canvas unit = one reference pixel of the screen's canvases (a screen
    // pixel scaled as the panels are), so the handles keep their size next to
    // the buttons on every screen, whatever the object's own scale.
    const vel::Camera* cam = ViewCamera();
    float unitsPerPixel = 0.01f;
    if (cam && cam->pixelHeight() > 0) {
        const vel::Vec2 screen{float(cam->pixelWidth()), float(cam->pixelHeight())};
        unitsPerPixel = 2 * cam->orthographicSize / screen.y * vel::ui::CanvasScaler::ExpandFactor(screen);
    }

    vel::Transform& ct = objectCanvas->node().transform();
    const float z = ct.position().z;
    ct.SetPosition({centre.x, centre.y, z});
    ct.SetRotation(t.rotation());
    ct.SetLocalScale({unitsPerPixel, unitsPerPixel, 1});
    const vel::Vec2 canvasSize = size / unitsPerPixel;
    if (objectCanvas->sizeDelta() != canvasSize) objectCanvas->SetSizeDelta(canvasSize);
}
