#pragma once
// DesktopTemplates: the templates of the managers for playing on a computer
// ("Managers/PhysicalKeyboard", "Managers/BackKey"), registered when missing.
// The scenes put them on the launch's long-lived managers and register the
// home screen's exit panel (QuitFrame) with them (DesktopPanels).

namespace DesktopTemplates {

inline constexpr const char* kPhysicalKeyboard = "Managers/PhysicalKeyboard";
inline constexpr const char* kBackKey = "Managers/BackKey";

void Register();

}  // namespace DesktopTemplates
