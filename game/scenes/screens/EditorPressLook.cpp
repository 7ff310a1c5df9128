/*
 * Gives a node a KeyPressEffect and hands it the button, the backdrop, the pressed scale and up to
 * two sprites.
 */
#include "game/scenes/screens/EditorPressLook.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/editor/KeyPressEffect.h"
#include "game/scenes/PanelKit.h"

namespace EditorPressLook {

using vel::Node;
namespace ui = vel::ui;
using PanelKit::UiSprite;

void Add(Node* n, ui::Button* button, ui::Image* backdrop, const std::string& normal, const std::string& pressed,
         float pressedScale) {
    auto* look = n->AddComponent<KeyPressEffect>();
    look->button = button;
    look->backdrop = backdrop;
    // An empty name skips the load and leaves that sprite field at its default.
    if (!normal.empty()) look->normalSprite = UiSprite(normal);
    if (!pressed.empty()) look->pressedSprite = UiSprite(pressed);
    look->pressedScale = pressedScale;
}

}  // namespace EditorPressLook
