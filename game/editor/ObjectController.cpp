/*
 * Moves, scales, turns and flips the selected stage object from mouse, touch and wheel input, and
 * lays a frame with buttons over it. SetObject chooses the target; button presses then store the
 * starting state of a drag or a scale-and-turn, and OnFrame applies the gesture until the pointer
 * goes up. Pinches and wheel runs start inside OnFrame itself. All gestures share the snapping
 * helpers and freeRotation_, the angle before snapping. OnLateFrame places the frame and guide
 * lines after the object has moved.
 */
#include "game/editor/ObjectController.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/PointerBlockers.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Constant.h"
#include "game/core/SoundManager.h"
#include "game/editor/GameController.h"
#include "game/editor/ObjectBase.h"
#include "game/editor/Snapping.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
const vel::Color kGuideColour{1.0f, 0.25f, 0.55f, 0.9f};

// Keeps the sign, so a mirrored axis stays mirrored: a value just below zero becomes -kMinScale,
// not +kMinScale.
float AtLeastMinScale(float v) {
    return std::fabs(v) >= ObjectController::kMinScale ? v : std::copysign(ObjectController::kMinScale, v);
}
bool AltHeld(const vel::Input& in) { return in.KeyHeld("Left Alt") || in.KeyHeld("Right Alt"); }
bool ShiftHeld(const vel::Input& in) { return in.KeyHeld("Left Shift") || in.KeyHeld("Right Shift"); }
}  // namespace

// The controller's camera comes first; the main camera serves when there is no controller or it
// has no camera. The result can still be null, so callers check it.
vel::Camera* ObjectController::ViewCamera() const {
    if (GameController::HasInstance())
        if (vel::Camera* cam = GameController::Instance()->CameraMain()) return cam;
    return vel::Camera::Main();
}

vel::Vec3 ObjectController::PointerScreen() const { return {vel::Input::Get().pointerPosition(), 0}; }

// Takes the target's z, so a drag changes only x and y. Without a camera the screen position
// itself stands in for the world position.
vel::Vec3 ObjectController::PointerWorldAtTargetDepth() const {
    const vel::Camera* cam = ViewCamera();
    vel::Vec3 w = cam ? cam->ScreenToWorldPoint(PointerScreen()) : PointerScreen();
    if (targetObj) w.z = targetObj->transform().position().z;
    return w;
}

bool ObjectController::IsShown() const { return node().activeSelf(); }

void ObjectController::SetObject(ObjectBase* obj) { SetObject(obj ? &obj->node() : nullptr); }

// A new target ends the pinch and wheel run of the old one, while the same target again leaves
// them going. The node is activated even for null; OnFrame then hides it.
void ObjectController::SetObject(vel::Node* obj) {
    if (obj != targetObj.Get()) {
        // A gesture belongs to its object. A wheel run on the last one is
        // recorded on the next frame, not here: this may run in the middle of
        // rebuilding the stage (an undo), which must not be recorded as an edit.
        if (wheelOpen_) wheelRecordPending_ = true;
        wheelOpen_ = isPinching = false;
        centreSnapped_ = angleSnapped_ = false;
    }
    targetObj = obj;
    targetCollider = obj ? obj->GetComponent<vel::HitBox2D>() : nullptr;
    node().SetActive(true);
    UpdateCanvasTransform();
}

bool ObjectController::OverTarget(vel::Vec2 screen) const {
    if (!targetObj || !targetCollider) return false;
    const vel::Camera* cam = ViewCamera();
    const vel::Vec2 world = cam ? cam->ScreenToWorldPoint({screen, 0}).xy() : screen;
    // Testing in the object's local space takes its turn and scale into account. With a box of
    // size (2, 4) and offset (0, 2), local (0.5, 3.9) is inside, as 1.9 is within 2, and (0.5,
    // 4.1) is outside.
    const vel::Vec2 local = targetObj->transform().InverseTransformPoint(world);
    const vel::HitBox2D& box = *targetCollider;
    return std::fabs(local.x - box.offset.x) <= std::fabs(box.size.x) * 0.5f &&
           std::fabs(local.y - box.offset.y) <= std::fabs(box.size.y) * 0.5f;
}

// True when something other than the gizmo would take a touch at this point: a pointer blocker, or
// a node on the UI layer drawn above the gizmo's canvas. Hits on other layers are passed over.
bool ObjectController::ControlAt(vel::Vec2 screen) const {
    if (auto* blockers = vel::Engine::Get().Service<vel::PointerBlockers>(); blockers && blockers->Blocks(screen))
        return true;
    const vel::ui::Canvas* own = objectCanvas ? vel::ui::Canvas::RootCanvasOf(objectCanvas->node()) : nullptr;
    // Top-most first: whatever comes before the gizmo's own canvas is drawn over it.
    for (const vel::ui::RaycastHit& hit : vel::ui::EventSystem::Ensure().RaycastAll(screen)) {
        if (own && hit.canvas == own) return false;
        if (hit.node && hit.node->layer() == Constant::uiLayerIndex) return true;
    }
    return false;
}

// Without a SoundManager the player's setting counts as on; holding either Alt key suspends
// snapping for as long as it is held.
bool ObjectController::SnapOn() const {
    SoundManager* settings = SoundManager::IfPresent();
    return snapping && (!settings || settings->SnappingEnabled()) && !AltHeld(vel::Input::Get());
}

// The unsnapped angle is stored and the snapped one shown. Gestures add their turn to
// freeRotation_, so many small turns can add up and leave a snap; adding to the shown angle would
// pull each small step back to it.
void ObjectController::SetTurn(float freeDegrees) {
    if (!targetObj) return;
    freeRotation_ = freeDegrees;
    const Snapping::Result r = SnapOn() ? Snapping::Angle(freeDegrees) : Snapping::Result{freeDegrees, false};
    angleSnapped_ = r.snapped;
    targetObj->transform().SetRotation(r.value);
}

vel::Vec2 ObjectController::CentreWorld() const {
    if (!targetObj) return {};
    const vel::Transform& t = targetObj->transform();
    // The hit box offset is the picture's middle in local units; without a box the pivot has to
    // do.
    return targetCollider ? t.TransformPoint(targetCollider->offset) : t.position().xy();
}

// Shifts the object by the distance its centre is off. It must follow a change of scale or turn,
// because CentreWorld is read from the transform as it is now.
void ObjectController::KeepCentreAt(vel::Vec2 world) {
    if (!targetObj) return;
    vel::Transform& t = targetObj->transform();
    const vel::Vec2 d = world - CentreWorld();
    const vel::Vec3 p = t.position();
    t.SetPosition({p.x + d.x, p.y + d.y, p.z});
}

void ObjectController::SnapCentre() {
    centreSnapped_ = false;
    if (!targetObj || !SnapOn()) return;
    const vel::Camera* cam = ViewCamera();
    if (!cam) return;
    vel::Transform& t = targetObj->transform();
    const vel::Vec2 centre = CentreWorld();
    const float lineX = cam->transform().position().x;
    // Compared on the screen, so "near" is the same few pixels at every camera size.
    const float centreX = cam->WorldToScreenPoint({centre, 0}).x;
    const float lineScreenX = cam->WorldToScreenPoint({lineX, centre.y, 0}).x;
    const Snapping::Result r = Snapping::ToLine(centreX, lineScreenX);
    if (!r.snapped) return;
    centreSnapped_ = true;
    const vel::Vec3 p = t.position();
    // Only x moves, and by the centre's error, so the pivot keeps its distance from the centre.
    // With the line at 0, the centre at 0.05 and the pivot at 0.3, the pivot goes to 0.25 and the
    // centre lands on 0.
    t.SetPosition({p.x + (lineX - centre.x), p.y, p.z});
}

void ObjectController::OnFirstFrame() {
    EnsureGuides();
    // Listeners are added once; a second set would run FlipObject twice per press and cancel the
    // flip.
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
    // The gap between pivot and pointer is kept through the drag, so the object does not jump to
    // the pointer when grabbed.
    offset = {p.x - w.x, p.y - w.y, 0};
    dragPressWorld_ = w;
    dragMoved_ = false;
}

// Takes the state that ScaleObject and RotateObject measure from. originalMousePos stays fixed for
// the whole gesture, as scaling compares with the press, while flowerPrevPos moves on every frame,
// as turning adds up steps.
void ObjectController::OnRotateButtonDown() {
    if (!targetObj) return;
    isScalingRotating = true;
    originalMousePos = PointerScreen();
    originalFlowerScale = targetObj->transform().localScale();
    freeRotation_ = targetObj->transform().rotation();
    const vel::Camera* cam = ViewCamera();
    const vel::Vec3 p = targetObj->transform().position();
    flowerScreenPoint = cam ? cam->WorldToScreenPoint(p) : p;
    flowerPrevPos = originalMousePos;
}

void ObjectController::DragObject() {
    if (!isDragging || !targetObj) return;
    const vel::Vec3 w = PointerWorldAtTargetDepth();
    // p - w + w is not always p in floats: a press that has not moved would
    // shift the object by a hair (and snap it), an edit the player never made.
    dragMoved_ = dragMoved_ || w.x != dragPressWorld_.x || w.y != dragPressWorld_.y;
    if (!dragMoved_) return;
    targetObj->transform().SetPosition({w.x + offset.x, w.y + offset.y, w.z + offset.z});
    SnapCentre();
}

void ObjectController::ScaleObject() {
    if (!targetObj) return;
    const vel::Vec3 now = PointerScreen();
    const float d1 = std::hypot(now.x - flowerScreenPoint.x, now.y - flowerScreenPoint.y);
    const float d0 = std::hypot(originalMousePos.x - flowerScreenPoint.x, originalMousePos.y - flowerScreenPoint.y);
    // A press on the very centre has no distance to compare with.
    if (d0 <= 1e-4f) return;
    // Scaled from the size at the press, so rounding does not build up from frame to frame. A
    // pointer pressed 100 pixels from the pivot and now 150 away gives 1.5 times that size.
    vel::Vec3 scale = originalFlowerScale * (d1 / d0);
    // Never down to nothing: an object at scale 0 has no size left to grab and
    // no distance to scale it back up from.
    scale.x = AtLeastMinScale(scale.x);
    scale.y = AtLeastMinScale(scale.y);
    targetObj->transform().SetLocalScale(scale);
}

void ObjectController::RotateObject() {
    if (!targetObj) return;
    const vel::Vec3 now = PointerScreen();
    const float a1 = std::atan2(now.y - flowerScreenPoint.y, now.x - flowerScreenPoint.x) * kRadToDeg;
    const float a0 =
        std::atan2(flowerPrevPos.y - flowerScreenPoint.y, flowerPrevPos.x - flowerScreenPoint.x) * kRadToDeg;
    // The step may cross the end of atan2's range: going from 179 to -179 degrees adds -358, which
    // is the same orientation as adding 2.
    SetTurn(freeRotation_ + (a1 - a0));
    flowerPrevPos = now;
}

void ObjectController::FlipObject() {
    if (!targetObj) return;
    // Mirrors the drawn picture only; the node's scale and hit box are untouched.
    if (auto* r = targetObj->GetComponent<vel::SpriteRenderer>()) r->flipX = !r->flipX;
}

void ObjectController::DestroyObject() {
    if (!targetObj || !GameController::HasInstance()) return;
    const auto* object = targetObj->GetComponent<ObjectBase>();
    if (!object) return;
    // The object's ID is its place in the controller's list, so it serves as the index to delete.
    GameController::Instance()->DeleteLetterByIndex(object->ID());
}

void ObjectController::ComfirmObject() {
    isDragging = isScalingRotating = false;
    node().SetActive(false);
}

// Hiding the gizmo ends its gestures. An open wheel run is recorded here, since OnFrame may not
// run again to close it.
void ObjectController::OnDisable() {
    isPinching = false;
    if (wheelOpen_) CloseWheelRun();
    centreSnapped_ = angleSnapped_ = false;
}

void ObjectController::OnFrame() {
    // The target can vanish while selected. Leaving here also lets TwoFingers and Wheel use
    // targetObj without a check of their own.
    if (!targetObj) {
        isDragging = isScalingRotating = isPinching = false;
        if (wheelOpen_) CloseWheelRun();
        node().SetActive(false);
        return;
    }
    if (std::exchange(wheelRecordPending_, false))
        if (auto* game = GameController::IfPresent()) game->RecordEdit();
    const vel::Input& in = vel::Input::Get();
    // Two fingers go first, so that a pinch starting on this frame stops the one-pointer drag or
    // turn before it is applied.
    TwoFingers(in);
    if (!isPinching && in.pointerHeld()) {
        if (isScalingRotating) {
            ScaleObject();
            RotateObject();
        } else if (isDragging) {
            DragObject();
        }
    }
    // Cleared after the gesture has been applied, so a frame that reports both held and up still
    // uses its last position.
    if (in.pointerWentUp()) isDragging = isScalingRotating = false;
    if (!isDragging && !isPinching) centreSnapped_ = false;
    // The snap marks last only as long as a gesture that can snap; an open wheel run keeps the
    // angle mark between notches.
    if (!isScalingRotating && !isPinching && !wheelOpen_) angleSnapped_ = false;
    Wheel(in);
    UpdateCanvasTransform();
}

// Runs a pinch already under way, or starts one. The running part works from the values stored at
// the start, and ends as soon as either of its two fingers is up.
void ObjectController::TwoFingers(const vel::Input& in) {
    if (isPinching) {
        if (!in.PointerHeld(pinchIds_[0]) || !in.PointerHeld(pinchIds_[1])) {
            isPinching = false;
            // The finger left on the object drags on from where it is now.
            if (in.pointerHeld() && !in.pointerWentUp() && (pinchIds_[0] == 0 || pinchIds_[1] == 0)) OnDragButtonDown();
            return;
        }
        const vel::Vec2 a = in.PointerPosition(pinchIds_[0]), b = in.PointerPosition(pinchIds_[1]);
        const PinchTwist::Gesture g = pinch_.Update(a, b);
        vel::Transform& t = targetObj->transform();
        t.SetLocalScale({AtLeastMinScale(pinchStartScale_.x * g.scale), AtLeastMinScale(pinchStartScale_.y * g.scale),
                         pinchStartScale_.z});
        SetTurn(pinchStartRotation_ + g.turnDegrees);
        // Without a camera the shift in pixels is used as it is. With one, the difference of two
        // world points is taken, which cancels the camera's own position and leaves a pure
        // displacement.
        vel::Vec3 move{g.shift, 0};
        if (const vel::Camera* cam = ViewCamera())
            move =
                cam->ScreenToWorldPoint({pinchStartMid_ + g.shift, 0}) - cam->ScreenToWorldPoint({pinchStartMid_, 0});
        // The object's centre rides with the fingers' midpoint, whatever its pivot.
        KeepCentreAt(pinchStartCentre_ + move.xy());
        // Comes last, because KeepCentreAt would otherwise undo the snap.
        SnapCentre();
        return;
    }
    // A pinch starts on the frame a second finger lands, one of the two on the object.
    const std::vector<int> held = in.heldPointers();
    // Only the first two held pointers are looked at, and one of them must have gone down on this
    // frame. Fingers already resting on the screen therefore do not begin a pinch when they slide
    // onto the object.
    if (held.size() < 2 || !(in.PointerWentDown(held[0]) || in.PointerWentDown(held[1]))) return;
    const vel::Vec2 a = in.PointerPosition(held[0]), b = in.PointerPosition(held[1]);
    // A finger on a control is the control's, not the gizmo's.
    if (ControlAt(a) || ControlAt(b) || (!OverTarget(a) && !OverTarget(b))) return;
    // Closed before the pinch changes anything, so the wheel's edit is recorded apart from the
    // pinch.
    if (wheelOpen_) CloseWheelRun();
    isPinching = true;
    isDragging = isScalingRotating = false;
    pinchIds_[0] = held[0];
    pinchIds_[1] = held[1];
    pinch_.Begin(a, b);
    pinchStartMid_ = (a + b) * 0.5f;
    const vel::Transform& t = targetObj->transform();
    // The centre is stored rather than the pivot, because scaling and turning about the pivot move
    // the centre.
    pinchStartCentre_ = CentreWorld();
    pinchStartScale_ = t.localScale();
    pinchStartRotation_ = t.rotation();
}

void ObjectController::Wheel(const vel::Input& in) {
    const vel::Vec2 w = in.wheelThisFrame();
    const float notches = w.y != 0 ? w.y : w.x;  // some systems send Shift+wheel sideways
    const double now = vel::Time::unscaledTime();
    if (notches != 0 && !in.anyPointerHeld() && !isPinching && FreeOverTarget(in.pointerPosition())) {
        vel::Transform& t = targetObj->transform();
        // The free angle is taken once per run. Reading it again at each notch would start from
        // the snapped angle and lose the turn gathered so far.
        if (!wheelOpen_) {
            wheelOpen_ = true;
            freeRotation_ = t.rotation();
        }
        lastWheel_ = now;
        const vel::Vec2 centre = CentreWorld();  // it stays under the mouse
        if (ShiftHeld(in)) {
            SetTurn(freeRotation_ + PinchTwist::WheelTurn(notches));
        } else {
            // Each notch multiplies the current scale, so a factor of 1.1 applied twice gives
            // 1.21.
            const float k = PinchTwist::WheelScale(notches);
            const vel::Vec3 s = t.localScale();
            t.SetLocalScale({AtLeastMinScale(s.x * k), AtLeastMinScale(s.y * k), s.z});
        }
        // Scale and turn act about the pivot and push the centre away; this brings it back.
        KeepCentreAt(centre);
        return;
    }
    // A run ends after a pause of kWheelRunSeconds or when a pointer goes down. Notches closer
    // together than that form one run and are recorded as a single edit.
    if (wheelOpen_ && (now - lastWheel_ >= kWheelRunSeconds || in.anyPointerHeld())) CloseWheelRun();
}

// wheelOpen_ is cleared before the edit is recorded, so the run counts as over while RecordEdit
// works.
void ObjectController::CloseWheelRun() {
    wheelOpen_ = false;
    angleSnapped_ = false;
    if (auto* game = GameController::IfPresent()) game->RecordEdit();
}

// The frame is placed a second time here to catch moves made after OnFrame, for example by other
// components.
void ObjectController::OnLateFrame() {
    UpdateCanvasTransform();
    UpdateGuides();
}

// Builds the guide lines that are not there yet. They are children of the gizmo's node, so they
// disappear with it.
void ObjectController::EnsureGuides() {
    const int layer = objectCanvas ? objectCanvas->node().layer() : Constant::uiLayerIndex;
    auto make = [&](const char* name) {
        vel::Node* root = vel::Node::Create(name, &node());
        root->SetLayer(layer);
        auto* rect = root->AddComponent<vel::ui::RectTransform>();
        auto* canvas = root->AddComponent<vel::ui::Canvas>();
        canvas->SetRenderMode(vel::ui::CanvasRenderMode::WorldSpace);
        canvas->sortingLayerName = "Popup";
        canvas->sortingOrder = 9;  // under the frame's buttons
        vel::Node* line = vel::Node::Create("line", root);
        line->SetLayer(layer);
        line->AddComponent<vel::ui::RectTransform>()->Stretch();
        auto* image = line->AddComponent<vel::ui::Image>();
        image->SetColor(kGuideColour);
        image->SetRaycastTarget(false);  // a guide never takes a touch from the stage
        // Starts hidden; UpdateGuides shows it when a snap holds.
        root->SetActive(false);
        return rect;
    };
    if (!centreGuide) centreGuide = make("centreGuide");
    if (!angleGuide) angleGuide = make("angleGuide");
}

void ObjectController::UpdateGuides() {
    const bool showCentre = centreSnapped_ && targetObj && (isDragging || isPinching);
    const bool showAngle = angleSnapped_ && targetObj && (isScalingRotating || isPinching || wheelOpen_);
    const vel::Camera* cam = ViewCamera();
    const float unitsPerPixel = UnitsPerPixel();
    if (centreGuide) {
        // Switched only on a change, so the node is not activated again on every frame.
        if (centreGuide->node().activeSelf() != showCentre) centreGuide->node().SetActive(showCentre);
        if (showCentre && cam) {
            vel::Transform& gt = centreGuide->node().transform();
            const vel::Vec3 c = cam->transform().position();
            gt.SetPosition({c.x, c.y, gt.position().z});
            gt.SetRotation(0);
            gt.SetLocalScale({unitsPerPixel, unitsPerPixel, 1});
            // The camera sees twice orthographicSize in height. With 5 and 0.01 units per pixel
            // that is 10 / 0.01 = 1000 canvas units, the full height of the view.
            centreGuide->SetSizeDelta({kGuideWidth, 2 * cam->orthographicSize / unitsPerPixel});
        }
    }
    if (angleGuide) {
        if (angleGuide->node().activeSelf() != showAngle) angleGuide->node().SetActive(showAngle);
        if (showAngle) {
            const vel::Transform& t = targetObj->transform();
            const vel::Vec2 centre = targetCollider ? t.TransformPoint(targetCollider->offset) : t.position().xy();
            // The frame's diagonal sets the line's length: a frame of 300 by 400 has a diagonal of
            // 500, so the line is 740 long.
            const vel::Vec2 frame = objectCanvas ? objectCanvas->sizeDelta() : vel::Vec2{};
            vel::Transform& gt = angleGuide->node().transform();
            gt.SetPosition({centre, gt.position().z});
            gt.SetRotation(t.rotation());
            gt.SetLocalScale({unitsPerPixel, unitsPerPixel, 1});
            // Through the object and well past its frame, so it reads as a line, not a border.
            angleGuide->SetSizeDelta({kGuideWidth, std::hypot(frame.x, frame.y) + 240});
        }
    }
}

float ObjectController::UnitsPerPixel() const {
    // One canvas unit = one reference pixel of the screen's canvases (a screen
    // pixel scaled as the panels are), so the handles keep their size next to
    // the buttons on every screen, whatever the object's own scale.
    const vel::Camera* cam = ViewCamera();
    if (cam && cam->pixelHeight() > 0) {
        const vel::Vec2 screen{float(cam->pixelWidth()), float(cam->pixelHeight())};
        // With orthographicSize 5 and a screen 1000 pixels high, one screen pixel is 0.01 world
        // units; ExpandFactor then turns that into the size of a canvas unit.
        return 2 * cam->orthographicSize / screen.y * vel::ui::CanvasScaler::ExpandFactor(screen);
    }
    return 0.01f;
}

// Fits the frame to the object by changing the canvas's size, not its scale, so buttons and
// borders are not stretched with the object. It does nothing until target, hit box and canvas are
// all present.
void ObjectController::UpdateCanvasTransform() {
    if (!targetObj || !targetCollider || !objectCanvas) return;
    const vel::Transform& t = targetObj->transform();
    const vel::HitBox2D& box = *targetCollider;
    const vel::Vec2 centre = t.TransformPoint(box.offset);
    const vel::Vec3 world = t.lossyScale();
    // Absolute values, because a mirrored object has a negative scale and a frame needs a positive
    // size.
    const vel::Vec2 size{std::fabs(world.x * box.size.x), std::fabs(world.y * box.size.y)};

    const float unitsPerPixel = UnitsPerPixel();
    vel::Transform& ct = objectCanvas->node().transform();
    const float z = ct.position().z;
    ct.SetPosition({centre.x, centre.y, z});
    ct.SetRotation(t.rotation());
    ct.SetLocalScale({unitsPerPixel, unitsPerPixel, 1});
    // An object 2 by 4 world units large at 0.01 units per pixel gets a canvas of 200 by 400.
    const vel::Vec2 canvasSize = size / unitsPerPixel;
    // Set only when it differs, so an object at rest does not touch the layout on every frame.
    if (objectCanvas->sizeDelta() != canvasSize) objectCanvas->SetSizeDelta(canvasSize);
}
