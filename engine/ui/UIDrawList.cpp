/*
 * Gathers triangles into batches through BatchFor and replays them in order in Submit, with used_
 * marking how many entries of batches_ count since the last Clear.
 */
#include "engine/ui/UIDrawList.h"

namespace vel::ui {

namespace {
bool SameClip(const std::optional<RectI>& a, const std::optional<RectI>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}
}  // namespace

UIBatch& UIDrawList::BatchFor(const Texture* texture, const std::optional<RectI>& clip) {
    if (used_ > 0) {
        UIBatch& last = batches_[used_ - 1];
        // Merging into an earlier batch would change what is drawn on top.
        if (last.texture == texture && SameClip(last.clip, clip)) return last;
    }
    // Growing may move the batches, so a reference from an earlier call must not be kept.
    if (used_ == batches_.size()) batches_.emplace_back();
    UIBatch& b = batches_[used_++];
    b.texture = texture;
    b.clip = clip;
    b.vertices.clear();
    b.indices.clear();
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
        // `current` starts empty, which equals "no clip"; `first` makes the first drawn batch set
        // its clip regardless.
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
