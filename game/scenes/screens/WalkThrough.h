#pragma once
// The first-run walk-through ("Managers/TutorialManager", TutorialManager):
// its own overlay canvas "tutorialCanvas" over every screen, one step
// "Step_{i}" a pointed control (a hole "spot" in the dim with its button
// "btn_playTutorial", "btn_gameTutorial1".. and the hint), and "skipBtn".

namespace vel {
class Node;
}

namespace WalkThrough {

vel::Node* Build(vel::Node* parent);

}  // namespace WalkThrough
