#pragma once
// The pressed look of the editor's keys, cells and tabs: the backdrop's
// picture swaps ("normal" to "pressed", when given) and the node bounces to
// `pressedScale` (KeyPressEffect).

#include <string>

namespace vel {
class Node;
}
namespace vel::ui {
class Button;
class Image;
}  // namespace vel::ui

namespace EditorPressLook {

void Add(vel::Node* node, vel::ui::Button* button, vel::ui::Image* backdrop, const std::string& normal,
         const std::string& pressed, float pressedScale);

}  // namespace EditorPressLook
