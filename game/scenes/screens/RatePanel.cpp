/*
 * Builds the rating card and wires it to RateFrame: the card comes first, then the question, the
 * row of stars, the hint and the close button as its children. The stars share one lit and one dim
 * sprite and start dim. Each is given its index and added to the frame's list in the same order,
 * so list position and index agree.
 */
#include "game/scenes/screens/RatePanel.h"

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/RateFrame.h"
#include "game/menus/RateStar.h"
#include "game/scenes/PanelKit.h"

namespace RatePanel {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

Node* Build(Node* parent) {
    Node* root = FrameRoot("RateFrame", parent);
    auto* frame = root->AddComponent<RateFrame>();
    // Time stands still while the panel is open: its animations run on unscaled time.
    Node* card = PanelCardAt(*frame, "Rate us", {90, 640, 900, 640}, true);

    Node* question = UiNode("Question", card);
    Place(question, {0, 140}, {780, 80});
    AddLabel(question, "Do you enjoy making bouquets?", 46, kPlum, ui::TextAnchor::MiddleCenter, true);

    Node* row = UiNode("Stars", card);
    Place(row, {0, -20}, {780, 160});
    const auto lit = UiSprite("Star_Active");
    const auto dim = UiSprite("Star_Inactive");
    // Five stars of 128, 22 apart, centred in the 780x160 row.
    const Vec2 star{128, 128};
    // Boxes are measured from the row's top left corner. Five stars and four gaps take 5 * 128 + 4
    // * 22 = 728, so a start of 26 leaves 26 at the right of 780 as well; 80 is half the row's
    // height. The stars start at x 26, 176, 326, 476 and 626.
    const std::vector<Box> stars = Row(26, 80, {star, star, star, star, star}, 22);
    for (int i = 0; i < 5; ++i) {
        Node* starNode = UiNode("RateStar_" + std::to_string(i), row);
        // The row's size is passed as the reference, since the boxes belong to the row and not to
        // the full screen.
        PlaceBox(starNode, stars[size_t(i)], Keep::Centre, {780, 160});
        auto* image = starNode->AddComponent<ui::Image>();
        image->SetSprite(dim);
        auto* button = starNode->AddComponent<ui::Button>();
        button->transition = ui::Button::Transition::Scale;
        auto* star = starNode->AddComponent<RateStar>();
        // Counts from 0, so the fifth star has index 4.
        star->index = i;
        star->image = image;
        star->btn = button;
        star->activeSprite = lit;
        star->inActiveSprite = dim;
        frame->lstRateStar.emplace_back(star);
    }

    Node* hint = UiNode("Hint", card);
    Place(hint, {0, -180}, {780, 70});
    AddLabel(hint, "Tap a star to tell us", 38, kPlum);

    frame->closeBtn = RoundButton(card, "closeBtn", "Button_Round_Pink", {-40, -40}, 120, "Close");
    // With the anchors on the card's top right corner, the offset of -40, -40 given above is
    // measured from there.
    frame->closeBtn->node().GetComponent<ui::RectTransform>()->SetAnchors({1, 1}, {1, 1});
    return root;
}

}  // namespace RatePanel
