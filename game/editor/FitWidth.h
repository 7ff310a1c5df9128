#pragma once
// FitWidth: shrinks its node, evenly and never above its own size, so that
// its rect fits the width of its parent's rect with `margin` units to spare
// on each side. The editor's key block and tab row are laid out for the
// 1080-unit reference width; on a screen whose canvas is narrower they
// shrink instead of being cut at the sides.
//
// - Checked every frame after the frame's work (two rect reads); the scale
//   changes only when the fitting factor does.
// - Needs a RectTransform on its node and on its parent; without one it
//   does nothing.

#include "engine/core/Component.h"

class FitWidth : public vel::Component {
  public:
    float margin = 0;  // canvas units kept free on each side

    void OnLateFrame() override;
};
