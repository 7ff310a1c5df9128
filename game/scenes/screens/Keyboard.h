#pragma once
// The flower keyboard ("UI/KeyboardTabFrame", KeyboardTabFrame with its
// KeyboardController), shown by the flower tab in the editor's panel holder:
// the tray and the key block "Keys" of four rows of ten key cards, pages
// "smallAlphaRow1" .. "splChars2" whose keys are "KeyButton" until the panel
// names them "KeyButton_{code}", and the fixed keys "KeyShift", "KeyUnshift",
// "KeyMoreSymbols", "KeyNumbers", "KeyDelete" (tap or hold), "KeyFlowerSet",
// "KeySpace", "KeyEnter" and the page keys "actionNumbers",
// "actionSmallLetters", "actionCapitalLetters".

namespace vel {
class Node;
}

namespace Keyboard {

vel::Node* Build(vel::Node* parent);

}  // namespace Keyboard
