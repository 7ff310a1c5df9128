/*
 * Computes a canvas' scale factor from the target's size in pixels, reading the settings afresh on
 * each call and caching nothing. Both functions answer 1 when the result would be zero, negative
 * or not finite.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace vel::ui {

float CanvasScaler::ExpandFactor(Vec2 target, Vec2 reference) {
    if (reference.x <= 0 || reference.y <= 0 || target.x <= 0 || target.y <= 0) return 1;
    // A 1080 × 2400 target against 1080 × 1920 gives min(1, 1.25) = 1.
    const float f = std::min(target.x / reference.x, target.y / reference.y);
    return f > 0 && std::isfinite(f) ? f : 1;
}

float CanvasScaler::ScaleFactorFor(Vec2 target) const {
    float f = constantScaleFactor;
    if (mode == Mode::Expand) {
        f = ExpandFactor(target, referenceResolution);
    } else if (mode == Mode::ScaleWithScreenSize) {
        // Sizes of zero or below leave before log2, which has no finite result for them.
        if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || target.x <= 0 || target.y <= 0) return 1;
        const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // Averaging in log space keeps the factor symmetric: twice as wide and
        // half as tall gives 1 at match 0.5.
        const float lw = std::log2(target.x / referenceResolution.x);
        const float lh = std::log2(target.y / referenceResolution.y);
        f = std::exp2(Lerp(lw, lh, m));
    }
    // Also covers constantScaleFactor, which is not clamped when set.
    return f > 0 && std::isfinite(f) ? f : 1;
}

}  // namespace vel::ui
