/*
 * Stateless snapping rules; input that is not finite comes back unchanged and unsnapped.
 */
#include "game/editor/Snapping.h"

#include <cmath>

Snapping::Result Snapping::ToLine(float value, float line, float tolerance) {
    if (!std::isfinite(value) || !std::isfinite(line)) return {value, false};
    if (std::fabs(value - line) <= tolerance) return {line, true};
    return {value, false};
}

Snapping::Result Snapping::Angle(float degrees, float tolerance) {
    if (!std::isfinite(degrees)) return {degrees, false};
    // 358 / 90 rounds to 4, so right is 360 and the gap of 2 snaps at the default tolerance.
    const float right = std::round(degrees / 90.0f) * 90.0f;
    if (std::fabs(degrees - right) <= tolerance) return {right == 0 ? 0.0f : right, true};  // never -0
    return {degrees, false};
}
