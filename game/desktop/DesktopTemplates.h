#pragma once
// DesktopTemplates: the managers for playing on a computer, joined to the
// launch's long-lived managers ("Managers/PhysicalKeyboard", "Managers/BackKey"),
// and the home screen's exit panel (QuitFrame).

namespace DesktopTemplates {

inline constexpr const char* kPhysicalKeyboard = "Managers/PhysicalKeyboard";
inline constexpr const char* kBackKey = "Managers/BackKey";

void Register();

}  // namespace DesktopTemplates
