#pragma once
// The two-page introduction ("Frames/TutorialFrame", TutorialFrame): pages
// "tutorial_0" and "tutorial_1" (a title, a picture, two lines), "btn_Next"
// / "btn_Start", the native ad card "adView" in its own band below them, and
// "closeBtn" for the game screen's help.

namespace vel {
class Node;
}

namespace IntroPages {

vel::Node* Build(vel::Node* parent);

}  // namespace IntroPages
