#pragma once
// FlowPanels: the templates of the scene-flow panels, authored for the
// 1080x1920 reference, for the scenes' panel registries:
//
//   "Frames/HomeFrame"        title, greeting figure, Play, Collection, Settings
//   "Frames/ContinentsFrame"  the six continent cards, select button, native ad
//   "Frames/ConnectFrame"     the blocking "no connection" card
//   "Frames/LevelMenuFrame"   the paged level menu (pages "Cells/LevelMenuGroup")
//
// Each panel's root fills its parent and is named after its class; nodes a
// field refers to carry the field's name; each continent card is
// "Continent_{index}". The accessors register on first use.
//
// The loading screen (the persistent SceneLoaderManager and its canvas) is
// built by BuildSceneLoader, under GameManager's node.

#include <vector>

namespace vel {
class Node;
class Template;
}  // namespace vel
class SceneLoaderManager;

namespace FlowPanels {

inline constexpr const char* kHomeFrame = "Frames/HomeFrame";
inline constexpr const char* kContinentsFrame = "Frames/ContinentsFrame";
inline constexpr const char* kConnectFrame = "Frames/ConnectFrame";
inline constexpr const char* kLevelMenuFrame = "Frames/LevelMenuFrame";
inline constexpr const char* kLevelMenuGroup = "Cells/LevelMenuGroup";
inline constexpr int kContinentCount = 6;

void Register();
const vel::Template* HomeFrameTemplate();
const vel::Template* ContinentsFrameTemplate();
const vel::Template* ConnectFrameTemplate();
const vel::Template* LevelMenuFrameTemplate();
const vel::Template* LevelMenuGroupTemplate();

// The continents' names, in tab order.
const char* ContinentName(int index);

// The loading screen: a canvas over every scene canvas, its cover and its
// launch group (logo, bar, status line) and the spinner of later changes.
SceneLoaderManager* BuildSceneLoader(vel::Node* parent);

}  // namespace FlowPanels
