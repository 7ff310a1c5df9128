/*
 * Maps a key code to its name through a table built once, on the first call.
 */
#include "game/core/KeyCodeGame.h"

#include <array>

std::string ToString(KeyCodeGame code) {
    static const std::array<std::string, kKeyCodeGameCount> names = [] {
        std::array<std::string, kKeyCodeGameCount> n;
        const std::string letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
        for (size_t i = 0; i < letters.size(); ++i) n[i] = std::string(1, letters[i]);
        // The digit 0 comes last: d = 10 fills index 35 with "Number0", just before "Special1" at
        // 36.
        for (int d = 1; d <= 10; ++d) n[25 + d] = "Number" + std::to_string(d % 10);
        for (int s = 1; s <= 16; ++s) n[35 + s] = "Special" + std::to_string(s);
        return n;
    }();
    const auto value = static_cast<int32_t>(code);
    if (value < 0 || value >= kKeyCodeGameCount) return std::to_string(value);
    return names[static_cast<size_t>(value)];
}
