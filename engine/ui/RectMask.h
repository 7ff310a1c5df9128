#pragma once
// RectMask: clips its node and everything below it to the node's rect (a scroll
// view's viewport). Drawing is cut to the axis-aligned box of the rect on the
// target; pointer ray casts outside the rect miss the elements below it.
// Nested masks intersect.
//
// skipChildrenOutside: for content whose elements stay near their own rect
// (list cells, strip tabs): an element below the mask whose rect, grown by
// its own width and height on every side, lies wholly outside the clip is
// not drawn, and nothing below it is visited. A long list then costs the
// frame its visible part only.

#include "engine/core/Component.h"

namespace vel::ui {

class RectMask : public Component {
  public:
    bool skipChildrenOutside = false;
};

}  // namespace vel::ui
