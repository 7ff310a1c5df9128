#pragma once
// SkeletonGraphic: a skeleton that lives and draws in the UI (the loading
// screen's logo, the home screen's figure).
//
// - SetData(data) or SetDataPath("Spine/Logo") picks the skeleton; it is
//   posed every frame on the engine clock (scaled, or unscaled with
//   `unscaledTime`) and its mesh rebuilt.
// - Placement: the skeleton's origin sits at the centre of the node's rect.
//   With fitToRect (default) its width × height box is scaled to fit the rect,
//   aspect kept; otherwise one skeleton pixel is one UI unit times `scale`.
// - The graphic's colour tints the whole skeleton (its alpha fades it, with
//   the input groups above), on top of the skeleton's own colour and alpha.
// - skeleton() / state(): the runtime, null until data is set.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/ui/Graphic.h"

namespace vel::ui {

class SkeletonGraphic : public Graphic {
  public:
    bool unscaledTime = false;
    bool fitToRect = true;
    float scale = 1;

    void SetData(std::shared_ptr<const SkeletonData> data);
    // Loads through Resources; false (logged by the loader) when missing or bad.
    bool SetDataPath(std::string_view resourcePath);

    Skeleton* skeleton() { return animator_.skeleton(); }
    AnimationState* state() { return animator_.state(); }
    SkeletonAnimator& animator() { return animator_; }

    void OnFrame() override;
    const Texture* DrawTexture() const override { return texture_; }
    void PrepareTexture(RenderDevice& device) override;

  protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect) override;

  private:
    SkeletonAnimator animator_;
    const Texture* texture_ = nullptr;
    std::vector<SkeletonVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace vel::ui
