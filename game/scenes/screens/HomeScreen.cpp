#include "game/scenes/screens/HomeScreen.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/menus/HomeFrame.h"
#include "game/scenes/MenuPanelsKit.h"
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

    Node* title = UiNode("Title", root);
    Place(title, FromTopLeft(540, 150), {960, 150});
    Pin(title, {0.5f, 1});
    AddLabel(title, "Velumbra", 110, kRose, ui::TextAnchor::MiddleCenter, true);
    Node* tagline = UiNode("Tagline", root);
    Place(tagline, FromTopLeft(540, 248), {960, 60});
    Pin(tagline, {0.5f, 1});
    AddLabel(tagline, "Say it with flowers", 46, kPlum);

    Node* figure = UiNode("spineUI", root);
    Place(figure, FromTopLeft(540, 720), {760, 820});
    SpineUIBase* spine = nullptr;
    AddSkeleton(figure, "Spine/HomeFigure", &spine);
    frame->spineUI = spine;

    frame->btn_Play = PillButton(root, "btn_Play", "Button_Pink", FromTopLeft(540, 1250), {640, 170}, "Play", "Play");
    frame->btn_Collection = PillButton(root, "btn_Collection", "Button_Mint", FromTopLeft(540, 1455), {560, 140},
                                       "Collection", "Collection");
    frame->btn_Setting = RoundButton(root, "btn_Setting", "Button_Round_Lilac", FromTopLeft(968, 112), 140, "Settings");
    Pin(&frame->btn_Setting->node(), {1, 1});

    auto* play = PopIn(root, &frame->btn_Play->node(), 0.1f, 0.35f, 0.6f);
    auto* collection = PopIn(root, &frame->btn_Collection->node(), 0.2f, 0.35f, 0.6f);
    auto* setting = PopIn(root, &frame->btn_Setting->node(), 0.25f, 0.3f, 0.4f);
    frame->showAnimation = MakeAnimation(root, {play, collection, setting});
    return root;
}

}  // namespace HomeScreen
