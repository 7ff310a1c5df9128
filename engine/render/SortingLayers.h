#pragma once
// SortingLayers: the ordered list of sorting layer names. A renderable on a
// later layer draws over one on an earlier layer, whatever their sorting
// orders; within a layer, sortingOrder decides, then scene order.
//
// - "Default" always exists; it is the only layer at start.
// - Set(names) replaces the list (with "Default" added at the front when
//   missing); Add(name) appends a new name.
// - OrderOf(name) is the drawing position; an unknown name draws as
//   "Default" and is logged once.
// Process-wide like Layers; tests call Reset().
//
//   SortingLayers::Set({"BackgroundObj", "Default", "WrapperAndPot", "Flower", "Bow"});

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

class SortingLayers {
  public:
    static void Set(std::initializer_list<std::string_view> names);
    static void Set(const std::vector<std::string>& names);
    // Appends the name when new; returns its position.
    static int Add(std::string_view name);
    // Position of the name (0 = drawn first); unknown names give Default's position (logged once).
    static int OrderOf(std::string_view name);
    // Position of the name, or -1 when it is not in the list.
    static int Find(std::string_view name);
    static std::vector<std::string> Names();
    // Back to just "Default".
    static void Reset();
};

}  // namespace vel
