#pragma once
// DesktopTemplates: the managers for playing on a computer, joined to the
// launch's long-lived managers ("Managers/PhysicalKeyboard").

namespace DesktopTemplates {

inline constexpr const char* kPhysicalKeyboard = "Managers/PhysicalKeyboard";

void Register();

}  // namespace DesktopTemplates
