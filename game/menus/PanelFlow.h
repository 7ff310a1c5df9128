#pragma once
// PanelFlow: how the menu panels change scenes — through the scene loader
// (its fade and loading bar) when the scene has one, else straight through
// the engine's asynchronous load.
//
// - LoadScene(name): asks for the scene change.
// - IsLoading(): a scene change is under way.

#include <string>

namespace PanelFlow {

void LoadScene(const std::string& name);
bool IsLoading();

}  // namespace PanelFlow
