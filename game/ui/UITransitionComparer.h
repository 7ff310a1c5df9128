#pragma once
// UITransitionComparer: orders transitions by total duration, longest first.
//
// Compare(x, y) is the comparison of y's total duration with x's (-1, 0, 1),
// so a sort puts the transition that ends last at the front — the one whose
// completion a UIAnimation reports. An empty reference counts as 0 s.

#include "engine/core/Object.h"

class UITransition;

class UITransitionComparer {
  public:
    // <0: x goes first (x lasts longer), 0: equal, >0: y goes first.
    int Compare(const vel::Ref<UITransition>& x, const vel::Ref<UITransition>& y) const;
    // Strict weak order for std::stable_sort.
    bool operator()(const vel::Ref<UITransition>& x, const vel::Ref<UITransition>& y) const {
        return Compare(x, y) < 0;
    }
};
