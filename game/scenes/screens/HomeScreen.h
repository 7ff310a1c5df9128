#pragma once
// The home screen ("Frames/HomeFrame", HomeFrame): the title and tagline, the
// greeting figure "spineUI", "btn_Play", "btn_Collection" and the settings
// button "btn_Setting" in the top-right corner; the buttons pop in.

namespace vel {
class Node;
}

namespace HomeScreen {

vel::Node* Build(vel::Node* parent);

}  // namespace HomeScreen
