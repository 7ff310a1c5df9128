/*
 * Turns switch texts into option values by exact, case-sensitive match, giving nullopt for
 * anything else.
 */
#include "engine/platform/PlatformOptions.h"

namespace vel::platform {

std::optional<PermissionMode> ParsePermissionMode(std::string_view text) {
    if (text == "grant") return PermissionMode::Grant;
    if (text == "deny") return PermissionMode::Deny;
    return std::nullopt;
}

// Splits at commas and refuses the whole text at the first unknown item. "none" counts only alone:
// it gives an empty list, which differs from nullopt.
std::optional<std::vector<SimulatedCamera>> ParseCameras(std::string_view text) {
    std::vector<SimulatedCamera> cameras;
    if (text == "none") return cameras;
    if (text.empty()) return std::nullopt;
    size_t start = 0;
    // The <= lets a trailing comma be noticed: for "back," start becomes 5, equal to the size, and
    // the empty item there is refused.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string_view item =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (item == "front")
            cameras.push_back({"Front Camera", true});
        else if (item == "back")
            cameras.push_back({"Back Camera", false});
        else
            return std::nullopt;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return cameras;
}

std::optional<bool> ParseOnOff(std::string_view text) {
    if (text == "on") return true;
    if (text == "off") return false;
    return std::nullopt;
}

}  // namespace vel::platform
