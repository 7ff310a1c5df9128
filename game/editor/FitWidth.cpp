/*
 * Recomputes a node's scale late in the frame from its own and its parent's rect widths.
 */
#include "game/editor/FitWidth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

void FitWidth::OnLateFrame() {
    auto* own = node().GetComponent<vel::ui::RectTransform>();
    vel::Node* parent = node().parent();
    auto* outer = parent ? parent->GetComponent<vel::ui::RectTransform>() : nullptr;
    if (!own || !outer) return;
    const float width = own->rect().width;
    const float room = outer->rect().width - 2 * margin;
    if (width <= 0 || room <= 0) return;
    // Width 1000 in a parent of 840 with margin 20 leaves room 800, so the scale is 0.8.
    const float scale = std::min(1.0f, room / width);
    const vel::Vec3 now = transform().localScale();
    if (std::fabs(now.x - scale) > 1e-4f) transform().SetLocalScale({scale, scale, now.z});
}
