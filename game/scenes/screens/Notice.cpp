/*
 * Builds the notice's canvas, holder and pill, and gives TextNotify the two things it works on:
 * the pill's rect and its label. The text starts empty, and the pill lets pointer input through to
 * what lies below.
 */
#include "game/scenes/screens/Notice.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/TextNotify.h"
#include "game/scenes/PanelKit.h"

namespace Notice {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

Node* Build(Node* parent) {
    Node* root = OverlayCanvas("TextNotify", parent, "Popup", 1000);
    auto* notify = root->AddComponent<TextNotify>();
    Node* holder = UiNode("NoticeHolder", root);
    PlaceBox(holder, Box::Around({540, 1450}, {640, 112}));
    Node* pill = UiNode("Notice", holder);
    // The pill rests at zero inside the holder, so the holder alone decides where the notice
    // starts.
    notify->panel = Place(pill, {0, 0}, {640, 112});
    AddPicture(pill, "Notice")->SetRaycastTarget(false);
    Node* text = FillNode("txt_Notify", pill);
    notify->txt_Notify = AddLabel(text, "", 44, vel::Color::White(), ui::TextAnchor::MiddleCenter, true);
    return root;
}

}  // namespace Notice
