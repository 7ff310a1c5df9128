/*
 * Collects meshes into batches by texture and clip, then draws the batches in order. BatchFor
 * picks or opens the batch and records the mesh's box; the caller appends the vertices and indices
 * to what it returns. Batches past used_ are leftovers kept for their memory.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>

namespace vel::ui {

namespace {
bool SameClip(const std::optional<RectI>& a, const std::optional<RectI>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}
}  // namespace

namespace {
// The bounds test rejects most distant boxes cheaply; the loop is needed because the bounds also
// span gaps between meshes.
bool Covers(const UIBatch& b, const UIBox& box) {
    if (!b.bounds.Overlaps(box)) return false;
    for (const UIBox& m : b.boxes)
        if (m.Overlaps(box)) return true;
    return false;
}
void Grow(UIBatch& b, const UIBox& box) {
    // Empty boxes mean a new or reused batch, whose old bounds must not be merged in.
    b.bounds = b.boxes.empty() ? box
                               : UIBox{std::min(b.bounds.x0, box.x0), std::min(b.bounds.y0, box.y0),
                                       std::max(b.bounds.x1, box.x1), std::max(b.bounds.y1, box.y1)};
    b.boxes.push_back(box);
}
}  // namespace

UIBatch& UIDrawList::BatchFor(const Texture* texture, const std::optional<RectI>& clip, const UIBox& box) {
    // Back from the last batch: the first one of this texture and clip, unless
    // a mesh of a batch passed on the way overlaps the new one.
    for (size_t k = 0; k < used_ && k < kLookBack; ++k) {
        UIBatch& b = batches_[used_ - 1 - k];
        if (b.texture == texture && SameClip(b.clip, clip)) {
            Grow(b, box);
            return b;
        }
        if (Covers(b, box)) break;
    }
    // Growing the vector can move the batches, so a reference returned earlier must not be used
    // after this call.
    if (used_ == batches_.size()) batches_.emplace_back();
    UIBatch& b = batches_[used_++];
    b.texture = texture;
    b.clip = clip;
    b.vertices.clear();
    b.indices.clear();
    b.boxes.clear();
    Grow(b, box);
    return b;
}

size_t UIDrawList::vertexCount() const {
    size_t n = 0;
    for (size_t i = 0; i < used_; ++i) n += batches_[i].vertices.size();
    return n;
}

void UIDrawList::Submit(RenderDevice& device) const {
    std::optional<RectI> current;
    bool first = true;
    for (size_t i = 0; i < used_; ++i) {
        const UIBatch& b = batches_[i];
        if (b.indices.empty()) continue;
        // The first drawn batch sets its clip even when it has none, since the device's current
        // clip is not known here.
        if (first || !SameClip(current, b.clip)) {
            device.SetClip(b.clip);
            current = b.clip;
            first = false;
        }
        device.DrawTriangles(b.texture, b.vertices, b.indices);
    }
    if (!first && current) device.SetClip(std::nullopt);
}

}  // namespace vel::ui
