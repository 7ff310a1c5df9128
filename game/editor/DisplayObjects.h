#pragma once
// DisplayObjects: shows a chosen subset of a list of screen objects.
//
// - Active(indices): the single value -1 shows every object, the single
//   value -2 hides every object; otherwise exactly the objects at the listed
//   positions are shown and all others hidden (-1 among other values is
//   only a position that matches nothing). Positions past the list are
//   ignored.
// - ActiveAll(active): Active({-1}) or Active({-2}).
// - CheckActiveByIndex(i): whether object i is active in the hierarchy
//   (its parents count); false for a missing object or a bad index.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

class DisplayObjects : public vel::Component {
  public:
    std::vector<vel::Ref<vel::Node>> lstObj;

    void Active(const std::vector<int>& indices);
    void ActiveAll(bool active) { Active({active ? -1 : -2}); }
    bool CheckActiveByIndex(int index) const;
};
