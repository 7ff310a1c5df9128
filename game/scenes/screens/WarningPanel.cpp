/*
 * Builds the dialog that asks whether to leave the current bouquet: a titled card with a question,
 * a line of detail and two buttons. The buttons are stored in the WarningFrame component on the
 * root, which Build returns.
 */
#include "game/scenes/screens/WarningPanel.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/menus/WarningFrame.h"
#include "game/scenes/PanelKit.h"

namespace WarningPanel {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

Node* Build(Node* parent) {
    Node* root = FrameRoot("WarningFrame", parent);
    auto* frame = root->AddComponent<WarningFrame>();
    Node* card = PanelCardAt(*frame, "Home", {90, 400, 900, 620});  // above the MREC, like the settings

    Node* question = UiNode("Question", card);
    Place(question, {0, 120}, {780, 90});
    AddLabel(question, "Leave this bouquet?", 56, kPlum, ui::TextAnchor::MiddleCenter, true);
    Node* detail = UiNode("Detail", card);
    Place(detail, {0, 30}, {780, 80});
    AddLabel(detail, "The flowers on the stage will not be kept.", 38, kPlum);

    // Cancel and Exit side by side, 40 apart (card pixels).
    constexpr Vec2 kCard{900, 620};
    // The row is centred across the card: 70 + 360 + 40 + 360 = 830, which leaves 70 of the 900 at
    // the right as well.
    const std::vector<Box> row = Row(70, 470, {{360, 140}, {360, 140}}, 40);
    frame->cancelBtn = PillButton(card, "cancelBtn", "Button_White", {}, row[0].size(), "Cancel", {}, kPlum);
    // Sets the final place, since the pill was made at a zero position. kCard has to equal the
    // 900x620 given to PanelCardAt.
    PlaceBox(&frame->cancelBtn->node(), row[0], Keep::Centre, kCard);
    frame->exitBtn = PillButton(card, "exitBtn", "Button_Pink", {}, row[1].size(), "Exit", "Home");
    PlaceBox(&frame->exitBtn->node(), row[1], Keep::Centre, kCard);
    return root;
}

}  // namespace WarningPanel
