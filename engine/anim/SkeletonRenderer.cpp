/*
 * Poses a skeleton each frame and draws it: OnFrame moves the animator on, and Draw asks it for a
 * mesh in skeleton pixels and carries the points to the target through buffers reused between
 * draws.
 */
#include "engine/anim/SkeletonRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace vel {

void SkeletonRenderer::SetData(std::shared_ptr<const SkeletonData> data) {
    animator_.SetData(std::move(data));
    animator_.Pose();
}

bool SkeletonRenderer::SetDataPath(std::string_view resourcePath) {
    auto data = SkeletonData::Load(resourcePath);
    // A failed load still hands null to the animator in place of the earlier data.
    SetData(data);
    return data != nullptr;
}

void SkeletonRenderer::OnFrame() {
    Clock& clock = Engine::Get().clock();
    animator_.Advance(unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

void SkeletonRenderer::Draw(DrawContext& context) {
    SkeletonAtlas* atlas = animator_.atlas();
    if (!atlas) return;
    animator_.BuildMesh(mesh_, indices_);
    if (indices_.empty()) return;
    const Texture* texture = atlas->texture(context.device);
    if (!texture) return;
    const float unit = pixelsPerUnit > 0 ? 1.f / pixelsPerUnit : 0.01f;
    // Applied right to left: pixels to node units, node to world, world to target; at 100 pixels
    // per unit, x = 250 becomes 2.5.
    const Affine2 toTarget = context.worldToTarget * transform().localToWorld() * Affine2::TRS({0, 0}, 0, {unit, unit});
    vertices_.resize(mesh_.size());
    for (size_t i = 0; i < mesh_.size(); ++i)
        vertices_[i] = {toTarget.TransformPoint(mesh_[i].position), mesh_[i].color, mesh_[i].uv};
    context.device.DrawTriangles(texture, vertices_, indices_);
}

}  // namespace vel
