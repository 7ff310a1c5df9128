#pragma once
// UIDrawList: a canvas' graphics turned into device triangles for one
// target — the "draw preparation" half of UI drawing, kept apart from the
// device so it can be measured and inspected.
//
// Batches follow drawing order (depth first, components in order); neighbours
// with the same texture and clip share one batch, so a screen of plain
// panels and one atlas costs few device calls.

#include <optional>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace vel::ui {

struct UIBatch {
    const Texture* texture = nullptr;
    std::optional<RectI> clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

class UIDrawList {
  public:
    void Clear() { used_ = 0; }
    // The batch to append to for this texture and clip (the last one when it matches).
    UIBatch& BatchFor(const Texture* texture, const std::optional<RectI>& clip);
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
