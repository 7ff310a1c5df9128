#pragma once
// Graphic: the base of every UI element that draws (Image, RawImage, Text).
//
// - colour: multiplied with the mesh (and the texture); alpha also multiplies
//   with the input groups above. Changing it never rebuilds the mesh.
// - raycastTarget: whether pointer ray casts can hit this element (default
//   true). A hit uses the node's rect, whatever the picture's transparency.
// - The mesh is built in the node's local space by BuildMesh and cached until
//   SetMeshDirty() or the rect changes. PrepareTexture runs at draw time with
//   the device (uploads of rendered text, ...).
// - Needs a RectTransform on the same node; adds one when missing.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIMesh.h"

namespace vel {
class RenderDevice;
class Texture;
}  // namespace vel

namespace vel::ui {

class RectTransform;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // A second colour multiplier owned by state transitions (a button's pressed
    // tint), so they never overwrite the colour set by game code. Default white.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform& rectTransform();

    // The mesh for the current rect (rebuilt when stale).
    const UIMesh& Mesh();
    // Forces the next Mesh() to rebuild (a setting that changes geometry changed).
    void SetMeshDirty() { meshDirty_ = true; }
    // Times the mesh was built (tests and the benchmark read it).
    int meshBuilds() const { return meshBuilds_; }

    // The texture the mesh samples; null draws plain colour.
    virtual const Texture* DrawTexture() const { return nullptr; }
    // Called at draw time before DrawTexture(); may create or update textures.
    virtual void PrepareTexture(RenderDevice& device) { (void)device; }
    // Whether a point in the node's local space hits this element.
    virtual bool HitTest(Vec2 local);

    void OnCreate() override;

  protected:
    // Fills `mesh` (already cleared) for `rect`, the node's rect in local space.
    virtual void BuildMesh(UIMesh& mesh, const Rect& rect) = 0;

  private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    bool meshDirty_ = true;
    unsigned meshRectVersion_ = 0;
    int meshBuilds_ = 0;
    UIMesh mesh_;
};

}  // namespace vel::ui
