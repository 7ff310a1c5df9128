#pragma once
// CanvasScaler: decides how many target pixels one canvas unit covers (the
// canvas' scale factor), so screens laid out for the 1080 × 1920 reference
// keep their proportions on any screen.
//
// - ScaleWithScreenSize (default): factor = widthRatio^(1-match) ×
//   heightRatio^match, with ratio = target size / referenceResolution and
//   match 0 (follow the width) .. 1 (follow the height); default 0.5.
// - ConstantPixelSize: factor = constantScaleFactor.
// The canvas on the same node reads it whenever it lays out.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vel::ui {

class CanvasScaler : public Component {
public:
    enum class Mode { ScaleWithScreenSize, ConstantPixelSize };

    Mode mode = Mode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1;

    // The factor for a target of this size in pixels (always > 0).
    float ScaleFactorFor(Vec2 targetSize) const;
};

}  // namespace vel::ui
