/*
 * Holds the state of a textured quad and marks its mesh dirty only when the texture or UV rect
 * really changes.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace vel::ui {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetMeshDirty();
}

void RawImage::SetUVRect(Rect r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    SetMeshDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform& rt = rectTransform();
    // Scales by the UV rect, so half the width of a 256 pixel texture gives a rect 128 wide.
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, static_cast<float>(texture_->width()) * uvRect_.width);
    rt.SetSizeWithCurrentAnchors(Axis::Vertical, static_cast<float>(texture_->height()) * uvRect_.height);
}

void RawImage::BuildMesh(UIMesh& mesh, const Rect& rect) {
    mesh.AddQuad(rect, {uvRect_.x, uvRect_.y}, {uvRect_.xMax(), uvRect_.yMax()});
}

}  // namespace vel::ui
