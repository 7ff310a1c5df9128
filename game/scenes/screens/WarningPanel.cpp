#include "game/scenes/screens/WarningPanel.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/menus/WarningFrame.h"
#include "game/scenes/MenuPanelsKit.h"

namespace WarningPanel {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

Node* Build(Node* parent) {
    Node* root = FrameRoot("WarningFrame", parent);
    auto* frame = root->AddComponent<WarningFrame>();
    Node* card = PanelCard(*frame, "Home", {900, 620}, {0, 250});  // above the MREC, like the settings

    Node* question = UiNode("Question", card);
    Place(question, {0, 120}, {780, 90});
    AddLabel(question, "Leave this bouquet?", 56, kPlum, ui::TextAnchor::MiddleCenter, true);
    Node* detail = UiNode("Detail", card);
    Place(detail, {0, 30}, {780, 80});
    AddLabel(detail, "The flowers on the stage will not be kept.", 38, kPlum);

    frame->cancelBtn = PillButton(card, "cancelBtn", "Button_White", {-200, -160}, {360, 140}, "Cancel", {}, kPlum);
    frame->exitBtn = PillButton(card, "exitBtn", "Button_Pink", {200, -160}, {360, 140}, "Exit", "Home");
    return root;
}

}  // namespace WarningPanel
