#pragma once
// CanvasScaler: decides how many target pixels one canvas unit covers (the
// canvas' scale factor), so screens laid out for the 1080 × 1920 reference
// keep their proportions on any screen.
//
// - Expand (default): factor = min(widthRatio, heightRatio), with ratio =
//   target size / referenceResolution: the canvas is never smaller than the
//   reference on either side, so a screen laid out for the reference fits
//   whole on any shape; a taller screen gives the canvas more height, a
//   wider one more width (for anchored bands and corners to spread into).
// - ScaleWithScreenSize: factor = widthRatio^(1-match) × heightRatio^match,
//   match 0 (follow the width) .. 1 (follow the height); default 0.5. On a
//   shape other than the reference's one side of the canvas is shorter
//   than the reference.
// - ConstantPixelSize: factor = constantScaleFactor.
// The canvas on the same node reads it whenever it lays out.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vel::ui {

class CanvasScaler : public Component {
  public:
    enum class Mode { Expand, ScaleWithScreenSize, ConstantPixelSize };

    Mode mode = Mode::Expand;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1;

    // The factor for a target of this size in pixels (always > 0).
    float ScaleFactorFor(Vec2 targetSize) const;
    // Expand's factor: min(target / reference) on the two sides; 1 for an
    // empty size. For what is sized beside the canvases (a camera's view, a
    // world-space gizmo) to scale with them.
    static float ExpandFactor(Vec2 targetSize, Vec2 reference = {1080, 1920});
};

}  // namespace vel::ui
