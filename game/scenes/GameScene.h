#pragma once
// The "Game" scene: the bouquet editor, authored for the 1080x1920 reference.
//
// Stage (world, "Main Camera" tagged MainCamera, 1 unit = 100 px):
//   "Stage" / "holderTrans" / the starting wrapper "Wrapper" (Wrapper_0) with
//   its back flap "topSpriteRenderer" (drawn behind the flowers, the cone in
//   front of them); the spawn point "spawnPos" 2 units above the wrapper's
//   stem point, as after any wrapper pick. The flower template ("Flower",
//   also used for bows "Bow" and pots "Pot") puts a new flower's stem foot
//   1.3 units below the spawn point, down in the cone. The background
//   "BackgroundObj" is made by the GameController at start.
// "gameplayCanvas" (drawn by the main camera): "textBoxCanvas" with the
//   message box "rectName" and its label "textBox"; "recMove", where the box
//   goes at "Done".
// "ObjectController": the gizmo, a world-space canvas "objectCanvas" with
//   "dragButton" (the frame) and the corner buttons "destroyButton",
//   "flipButton", "rotateButton", "comfirmButton".
// "Canvas" (overlay) / "FrameManager": the game screen "GameFrame" (top bar
//   "homeBtn", "settingBtn", "btnTutorial", "hideTextBoxBtn", "cameraBtn",
//   "swapCameraBtn", "doneBtn", the ad card "adView", and the editor: object
//   strip, five tabs, panel holder) and the other panels of the scene.
// "GameController", "GameSceneManager", "LevelManager" (kept across loads).
//
// The scene starts with the core managers made when it is entered directly
// (EnsureCoreManagers).

namespace vel {
class SceneManager;
}

inline constexpr const char* kGameSceneName = "Game";

void RegisterGameScene(vel::SceneManager& scenes);
