/*
 * Lays out the home screen on fixed reference boxes and stores the figure, the three buttons and
 * the show animation in a HomeFrame. Each button is created first and then placed by its box, and
 * the animation is built last because it needs the finished button nodes.
 */
#include "game/scenes/screens/HomeScreen.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/menus/HomeFrame.h"
#include "game/scenes/PanelKit.h"
#include "game/ui/SpineUIBase.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIScale.h"

namespace HomeScreen {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

Node* Build(Node* parent) {
    Node* root = FrameRoot("HomeFrame", parent);
    auto* frame = root->AddComponent<HomeFrame>();

    // The title and tagline keep to the top edge on a taller screen.
    Node* title = UiNode("Title", root);
    PlaceBox(title, {60, 75, 960, 150}, Keep::Top);
    AddLabel(title, "Velumbra", 110, kRose, ui::TextAnchor::MiddleCenter, true);
    Node* tagline = UiNode("Tagline", root);
    PlaceBox(tagline, {60, 218, 960, 60}, Keep::Top);
    AddLabel(tagline, "Say it with flowers", 46, kPlum);

    Node* figure = UiNode("spineUI", root);
    PlaceBox(figure, {160, 310, 760, 820});
    // Filled by AddSkeleton through the pointer; it starts null so that the frame never receives
    // an unset value.
    SpineUIBase* spine = nullptr;
    AddSkeleton(figure, "Spine/HomeFigure", &spine);
    frame->spineUI = spine;

    // Play over Collection, 50 apart.
    const std::vector<Box> buttons = Column(540, 1165, {{640, 170}, {560, 140}}, 50);
    // Play covers y 1165 to 1335 and Collection 1385 to 1525; the figure above ends at 1130.
    frame->btn_Play = PillButton(root, "btn_Play", "Button_Pink", {}, buttons[0].size(), "Play", "Play");
    PlaceBox(&frame->btn_Play->node(), buttons[0]);
    frame->btn_Collection =
        PillButton(root, "btn_Collection", "Button_Mint", {}, buttons[1].size(), "Collection", "Collection");
    PlaceBox(&frame->btn_Collection->node(), buttons[1]);
    frame->btn_Setting = RoundButton(root, "btn_Setting", "Button_Round_Lilac", {}, 140, "Settings");
    // 898 + 140 leaves 42 to the right edge of 1080, the same as the gap above.
    PlaceBox(&frame->btn_Setting->node(), {898, 42, 140, 140}, Keep::TopRight);

    auto* play = PopIn(root, &frame->btn_Play->node(), 0.1f, 0.35f, 0.6f);
    auto* collection = PopIn(root, &frame->btn_Collection->node(), 0.2f, 0.35f, 0.6f);
    auto* setting = PopIn(root, &frame->btn_Setting->node(), 0.25f, 0.3f, 0.4f);
    frame->showAnimation = MakeAnimation(root, {play, collection, setting});
    return root;
}

}  // namespace HomeScreen
