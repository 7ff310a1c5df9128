#pragma once
// The level menu ("Frames/LevelMenuFrame", LevelMenuFrame; shown by no scene
// but the test scene "LevelMenu"): pages "Cells/LevelMenuGroup" of 12 round
// level buttons "LevelMenuView_{i}" in the horizontal recycling list
// "myScroller", the page dots "PageDots" and a hint line.

namespace vel {
class Node;
}

namespace LevelMenu {

vel::Node* Build(vel::Node* parent);
// One page "LevelMenuGroup" (template "Cells/LevelMenuGroup").
vel::Node* BuildPage(vel::Node* parent);

}  // namespace LevelMenu
