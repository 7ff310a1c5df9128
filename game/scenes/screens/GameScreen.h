#pragma once
// The game screen ("Frames/GameFrame", GameFrame), the editor's panel over the
// stage: the top bar "TopBar" ("homeBtn", "settingBtn", "btnTutorial",
// "hideTextBoxBtn", "cameraBtn", "doneBtn"; "swapCameraBtn" in camera mode),
// the native ad card "adView" in its band under the stage, the editor
// "Editor" (object strip, five tabs, panel holder: EditorPanels) with
// "undoBtn" / "redoBtn" at its left edge; the bar drops in and the editor
// rises on show.

namespace vel {
class Node;
}

namespace GameScreen {

vel::Node* Build(vel::Node* parent);

}  // namespace GameScreen
