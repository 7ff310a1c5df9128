#pragma once
// UIDrawList: a canvas' graphics turned into device triangles for one
// target — the "draw preparation" half of UI drawing, kept apart from the
// device so it can be measured and inspected.
//
// Batches follow drawing order (depth first, components in order); a mesh
// joins the last batch with its texture and clip when it overlaps nothing
// drawn after that batch (looking back at most kLookBack batches), so what
// is drawn in front of what never changes: keys whose cards, flowers and
// letters alternate make one batch of cards and one of flowers.

#include <optional>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace vel::ui {

struct UIBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // target pixels
    bool Overlaps(const UIBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

struct UIBatch {
    const Texture* texture = nullptr;
    std::optional<RectI> clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<UIBox> boxes;  // of each mesh in it
    UIBox bounds;              // of all of them
};

class UIDrawList {
  public:
    void Clear() { used_ = 0; }
    // The batch to append a mesh covering `box` to, for this texture and clip.
    UIBatch& BatchFor(const Texture* texture, const std::optional<RectI>& clip, const UIBox& box);
    static constexpr size_t kLookBack = 24;
    size_t batchCount() const { return used_; }
    const UIBatch& batch(size_t i) const { return batches_[i]; }
    size_t vertexCount() const;
    // Sends every batch to the device, then clears its clip.
    void Submit(RenderDevice& device) const;

  private:
    std::vector<UIBatch> batches_;  // reused across frames to keep their memory
    size_t used_ = 0;
};

}  // namespace vel::ui
