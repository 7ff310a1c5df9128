#pragma once
// PlatformOptions: how the desktop platform services behave, filled from the
// command line (--data-dir, --pictures-dir, --permissions, --cameras,
// --network) or set directly by tests and tools.
//
// - Folders left empty take the user's defaults (see AppInfo).
// - The simulation switches let a player or a test see a case that a phone
//   would produce: refused permissions, a phone with one camera or none, a
//   lost network.
// - The Parse* helpers read the switch texts; bad text gives nothing, so the
//   command-line parser can report it and keep the default.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vel::platform {

enum class PermissionMode { Grant, Deny };
// Which answer Share gives: the desktop's opener and clipboard, or the simulated phone's intent.
enum class ShareMode { Desktop, Android };

// One camera the desktop simulates.
struct SimulatedCamera {
    std::string name;
    bool isFrontFacing = false;
};

struct PlatformOptions {
    std::filesystem::path dataDir;      // empty: $XDG_DATA_HOME/velumbra or ~/.local/share/velumbra
    std::filesystem::path picturesDir;  // empty: the user's XDG pictures folder
    PermissionMode permissions = PermissionMode::Grant;
    // In list order; default front then back.
    std::vector<SimulatedCamera> cameras = {{"Front Camera", true}, {"Back Camera", false}};
    // Unset: read the machine's network interfaces; true/false: forced on/off.
    std::optional<bool> network;
    ShareMode share = ShareMode::Desktop;
    // Off (headless runs): the desktop share logs the opener's call and launches nothing.
    bool launchOpener = true;
};

// "grant" | "deny".
std::optional<PermissionMode> ParsePermissionMode(std::string_view text);
// "none" | a comma list of "front" and "back", e.g. "back" or "front,back".
std::optional<std::vector<SimulatedCamera>> ParseCameras(std::string_view text);
// "on" | "off".
std::optional<bool> ParseOnOff(std::string_view text);

}  // namespace vel::platform
