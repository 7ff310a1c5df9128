/*
 * Draws an animated skeleton as a UI mesh: OnFrame advances the pose and marks the mesh dirty,
 * BuildMesh places the posed vertices around the rect's centre, and PrepareTexture fetches the
 * atlas texture they use.
 */
#include "engine/ui/SkeletonGraphic.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace vel::ui {

void SkeletonGraphic::SetData(std::shared_ptr<const SkeletonData> data) {
    animator_.SetData(std::move(data));
    animator_.Pose();
    // This pointer came from the previous skeleton's atlas, so it is dropped until PrepareTexture
    // fetches the new one.
    texture_ = nullptr;
    SetMeshDirty();
}

bool SkeletonGraphic::SetDataPath(std::string_view resourcePath) {
    auto data = SkeletonData::Load(resourcePath);
    SetData(data);
    return data != nullptr;
}

void SkeletonGraphic::OnFrame() {
    if (!animator_.hasData()) return;
    Clock& clock = Engine::Get().clock();
    animator_.Advance(unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
    SetMeshDirty();  // the pose changes every frame
}

void SkeletonGraphic::PrepareTexture(RenderDevice& device) {
    SkeletonAtlas* atlas = animator_.atlas();
    texture_ = atlas ? atlas->texture(device) : nullptr;
}

void SkeletonGraphic::BuildMesh(UIMesh& mesh, const Rect& rect) {
    animator_.BuildMesh(vertices_, indices_);
    if (indices_.empty()) return;
    float s = scale;
    const SkeletonData* data = animator_.data().get();
    // A 400 x 200 box in a 200 x 200 rect gives min(0.5, 1) = 0.5; a box without size keeps
    // `scale`.
    if (fitToRect && data && data->width > 0 && data->height > 0)
        s = std::min(rect.width / data->width, rect.height / data->height);
    const Vec2 origin = rect.center();
    mesh.vertices.reserve(vertices_.size());
    for (const SkeletonVertex& v : vertices_) mesh.vertices.push_back({origin + v.position * s, v.uv, v.color});
    mesh.indices = indices_;
}

}  // namespace vel::ui
