#pragma once
// Layers: up to 32 named node layers, used by cameras' culling masks, hit-box
// queries and UI ray casts. "Default" is 0 and "UI" is 5; other names are
// registered on first use (the next free index) and keep their index for
// the whole run.

#include <string>
#include <string_view>

namespace vel {

class Layers {
  public:
    static constexpr int kCount = 32;
    // Index of the layer with this name, registering it when new; -1 when all 32 are taken.
    static int Register(std::string_view name);
    // Index of a registered name, or -1.
    static int IndexOf(std::string_view name);
    static std::string NameOf(int index);
    // Mask with the bits of the named layers (unknown names are registered).
    static unsigned Mask(std::initializer_list<std::string_view> names);
    static constexpr unsigned kEverything = 0xFFFFFFFFu;
};

}  // namespace vel
