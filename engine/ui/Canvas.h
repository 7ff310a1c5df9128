#pragma once
// Canvas: the root of a UI tree — it sizes the tree's root rect, places it in
// the world for its render mode, lays the tree out and draws it.
//
// Render modes:
// - ScreenOverlay: drawn over everything on the virtual screen, after every
//   camera. Canvas world units are screen pixels (origin bottom-left).
// - ScreenCamera: placed in front of `camera` at `planeDistance` and filling
//   its view; drawn by that camera only, into its target (so switching the
//   camera or its target moves the UI with it). Without a camera it behaves
//   as ScreenOverlay.
// - WorldSpace: an ordinary object of the world; its own RectTransform and
//   Transform place it, and every camera whose mask holds its layer draws it.
//
// Size: in the screen modes the root rect is the target size ÷ scaleFactor,
// centred on the target; a CanvasScaler on the node sets the factor.
// Ordering: sortingLayerName / sortingOrder (Renderable) order canvases among
// themselves (and, for camera modes, among the camera's other renderables);
// inside a canvas, children draw over parents and later siblings over
// earlier ones. Pointer ray casts use the same order, top-most first
// (overlays over camera canvases; between two canvases that tie on every
// key, the one enabled last counts as on top — give them sorting orders).
// Only a canvas with no Canvas above it acts as one; a nested Canvas is
// laid out and drawn as a plain part of its root.
//
//   Node* ui = Node::Create("Canvas");
//   ui->SetLayer(Layers::IndexOf("UI"));
//   auto* canvas = ui->AddComponent<Canvas>();
//   ui->AddComponent<CanvasScaler>();

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Describable.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIDrawList.h"

namespace vel::ui {

class RectTransform;

enum class CanvasRenderMode { ScreenOverlay, ScreenCamera, WorldSpace };

class Canvas : public Renderable {
  public:
    CanvasRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode);
    // The camera of ScreenCamera mode (and the event camera of WorldSpace; null: Camera::Main()).
    Camera* camera() const { return camera_.Get(); }
    void SetCamera(Camera* camera);
    // Distance in front of the camera in ScreenCamera mode (kept in the node's z).
    float planeDistance = 100;
    // Target pixels per canvas unit without a CanvasScaler (default 1).
    void SetScaleFactor(float f);
    // The factor in use (the scaler's when there is one).
    float scaleFactor() const { return appliedScale_; }

    // Size of the root rect in canvas units.
    Vec2 size();
    RectTransform& rectTransform();

    // Places the canvas and lays its tree out when anything changed. Runs
    // before UI events and before drawing; cheap when nothing changed.
    void UpdateLayout();

    // The camera that shows this canvas (null for overlays).
    const Camera* ViewCamera() const;
    // False when this canvas cannot be seen on the screen (drawn into a render target).
    bool OnScreen() const;
    // Screen pixels (origin bottom-left) to canvas world space; empty when no camera can say.
    std::optional<Vec2> ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // Screen pixels to an element's local space (empty when no camera can say).
    std::optional<Vec2> ScreenToLocal(const RectTransform& element, Vec2 screen) const;
    // The screen box of an element of this canvas (the bounds of its corners).
    ScreenRect ScreenRectOf(RectTransform& element) const;

    // Builds the triangles of every graphic for a target; `device` (may be
    // null) lets graphics create their textures.
    void BuildDrawList(UIDrawList& out, const Affine2& worldToTarget, RenderDevice* device);
    const UIDrawList& lastDrawList() const { return drawList_; }

    // Renderable
    void Draw(DrawContext& context) override;
    bool IsScreenOverlay() const override;

    // The root canvas above (or on) a node; null outside any canvas.
    static Canvas* RootCanvasOf(const Node& node);
    // Enabled root canvases that can take pointer input, top-most first.
    static std::vector<Canvas*> InputOrder();
    // Every enabled root canvas, in no particular order.
    static std::vector<Canvas*> All();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Vec2 TargetSize() const;
    void PlaceForMode(Vec2 target);

    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenOverlay;
    Ref<Camera> camera_;
    float scaleFactor_ = 1;
    float appliedScale_ = 1;
    unsigned laidOutAt_ = 0;
    int registration_ = 0;
    UIDrawList drawList_;
};

}  // namespace vel::ui
