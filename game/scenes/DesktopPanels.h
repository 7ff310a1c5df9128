#pragma once
// DesktopPanels: the parts for playing on a computer, joined to the game:
// the managers of game/desktop ("Managers/PhysicalKeyboard" and
// "Managers/BackKey", DesktopTemplates) put on the launch list after the
// others, and the template of the home screen's exit panel
// ("Frames/QuitFrame", QuitFrame::kTemplate), built here with the menu
// panels' kit.
//
// Register() registers what is not registered yet (a second call changes
// nothing) and adds the two managers to LaunchManagers.

namespace DesktopPanels {

void Register();

}  // namespace DesktopPanels
