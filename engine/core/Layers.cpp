/*
 * Maps layer names to bit positions through one process-wide table, built on first use. Lookup is
 * a linear scan, and registration looks up first, so a repeated name gets its earlier index.
 */
#include "engine/core/Layers.h"

#include <array>
#include <mutex>

namespace vel {

namespace {
struct LayerTable {
    std::array<std::string, Layers::kCount> names;
    LayerTable() {
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
    }
};
LayerTable& Table() {
    static LayerTable t;
    return t;
}
}  // namespace

int Layers::IndexOf(std::string_view name) {
    auto& t = Table();
    for (int i = 0; i < kCount; ++i)
        if (!t.names[i].empty() && t.names[i] == name) return i;
    return -1;
}

int Layers::Register(std::string_view name) {
    if (int i = IndexOf(name); i >= 0) return i;
    auto& t = Table();
    // Starting at 8 leaves 3, 6 and 7 unassigned, so 24 new names fit before -1.
    for (int i = 8; i < kCount; ++i) {
        if (t.names[i].empty()) {
            t.names[i] = std::string(name);
            return i;
        }
    }
    return -1;
}

std::string Layers::NameOf(int index) {
    if (index < 0 || index >= kCount) return {};
    return Table().names[index];
}

unsigned Layers::Mask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // Names that find no slot add no bit; "Default" and "UI" give 1 | 32 = 33.
    for (auto n : names)
        if (int i = Register(n); i >= 0) mask |= 1u << i;
    return mask;
}

}  // namespace vel
