#pragma once
// SkeletonRenderer: a skeleton that lives and draws in the world.
//
// - SetData(data) or SetDataPath("Spine/Logo") picks the skeleton; the
//   component then poses it every frame (OnFrame) on the engine clock —
//   scaled time, or unscaled with `unscaledTime` — and draws it with the
//   cameras, sorted by sortingLayerName / sortingOrder like any renderable.
// - pixelsPerUnit (default 100) turns skeleton pixels into world units; the
//   skeleton's origin sits on the node.
// - skeleton() / state() give the game the runtime (tracks, skins, slots,
//   alpha); null until data is set.
//
//   auto* figure = node->AddComponent<SkeletonRenderer>();
//   figure->SetDataPath("Spine/Figure");
//   figure->state()->SetAnimation(0, "idle", true);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/render/Renderable.h"

namespace vel {

class SkeletonRenderer : public Renderable {
  public:
    float pixelsPerUnit = 100;
    bool unscaledTime = false;

    void SetData(std::shared_ptr<const SkeletonData> data);
    // Loads through Resources; false (logged by the loader) when missing or bad.
    bool SetDataPath(std::string_view resourcePath);

    Skeleton* skeleton() { return animator_.skeleton(); }
    AnimationState* state() { return animator_.state(); }
    SkeletonAnimator& animator() { return animator_; }

    void OnFrame() override;
    void Draw(DrawContext& context) override;

  private:
    SkeletonAnimator animator_;
    std::vector<SkeletonVertex> mesh_;
    std::vector<int> indices_;
    std::vector<Vertex> vertices_;
};

}  // namespace vel
