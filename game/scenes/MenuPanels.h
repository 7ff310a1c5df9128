#pragma once
// MenuPanels: the templates of the menu panels and of the first-run
// walk-through, for the scenes' panel registries (FrameManager's
// lstFrameCollectes) and the launch (GameManager::tutorialManager).
//
//   "Frames/SettingFrame"     settings: music, sound, vibration toggles
//   "Frames/WarningFrame"     "Leave this bouquet?" Cancel / Exit
//   "Frames/RateFrame"        five stars and a close button
//   "Frames/TutorialFrame"    the two introduction pages
//   "Frames/CollectionFrame"  the collection browser (rows: "Frames/CollectionGroup")
//   "Managers/TutorialManager"  the first-run walk-through on its own overlay
//
// Each panel's root fills its parent (the registry's node, under a canvas of
// the 1080x1920 reference) and is named after its class; nodes that a field
// refers to carry the field's name.
//
// Register() adds every template (again: replaces them); the accessors
// register on first use, so a scene can simply list them:
//   manager->lstFrameCollectes = MenuPanels::FrameTemplates();
//
// Test scenes (RegisterTestScenes): "RateFrameTest", "CollectionFrameTest"
// and "TutorialFrameTest" show that panel as their first over a plain
// background; "PanelsTest" has every panel in its registry and opens none
// (scripts and tests push them).

#include <vector>

namespace vel {
class Template;
class SceneManager;
class Node;
}  // namespace vel

namespace MenuPanels {

inline constexpr const char* kSettingFrame = "Frames/SettingFrame";
inline constexpr const char* kWarningFrame = "Frames/WarningFrame";
inline constexpr const char* kRateFrame = "Frames/RateFrame";
inline constexpr const char* kTutorialFrame = "Frames/TutorialFrame";
inline constexpr const char* kCollectionFrame = "Frames/CollectionFrame";
inline constexpr const char* kTutorialManager = "Managers/TutorialManager";

void Register();
const vel::Template* SettingFrameTemplate();
const vel::Template* WarningFrameTemplate();
const vel::Template* RateFrameTemplate();
const vel::Template* TutorialFrameTemplate();
const vel::Template* CollectionFrameTemplate();
const vel::Template* TutorialManagerTemplate();
// Every panel template of this file.
std::vector<const vel::Template*> FrameTemplates();

void RegisterTestScenes(vel::SceneManager& scenes);
// A test scene's UI: an overlay canvas with a plain background and a panel
// registry (FrameManager) holding `frames`; `first` is shown at once.
vel::Node* BuildPanelHost(std::vector<const vel::Template*> frames, const vel::Template* first);

}  // namespace MenuPanels
