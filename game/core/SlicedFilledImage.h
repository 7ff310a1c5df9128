#pragma once
// SlicedFilledImage: the loading bar's graphic — a nine-sliced picture laid
// out for the whole rect, then cut to fillAmount of it from the
// fillDirection side, so the bar's rounded ends stay round while it grows.
//
// Settings (those of the UI image): fillAmount 0..1, clamped, default 1,
// redrawn only when it changes; fillDirection Right (0, the default: grows
// from the left edge), Left (1), Up (2), Down (3); fillCenter (default true);
// pixelsPerUnitMultiplier (default 1). The image type stays SlicedFilled.

#include "engine/ui/Image.h"

class SlicedFilledImage : public vel::ui::Image {
  public:
    SlicedFilledImage() { SetType(Type::SlicedFilled); }
};
