#pragma once
// RectMask: clips its node and everything below it to the node's rect (a scroll
// view's viewport). Drawing is cut to the axis-aligned box of the rect on the
// target; pointer ray casts outside the rect miss the elements below it.
// Nested masks intersect.

#include "engine/core/Component.h"

namespace vel::ui {

class RectMask : public Component {};

}  // namespace vel::ui
