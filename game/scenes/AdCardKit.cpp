/*
 * Builds the ad card as a slot node with a switched-off root under it, and lays out every part
 * from the card's size and margin. One helper places a box from the top-left corner; the other
 * gives a node a press area and its display field. Each field is then pointed at the text or
 * picture it fills, and the fields and the root are handed to the ad view, which goes back to the
 * caller.
 */
#include "game/scenes/AdCardKit.h"

#include "engine/core/Node.h"
#include "engine/physics/HitBox2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"
#include "game/ads/AdsTemplates.h"
#include "game/ads/Advertiser_DisplayField.h"
#include "game/ads/Body_DisplayField.h"
#include "game/ads/Button_DisplayFied.h"
#include "game/ads/Icon_DisplayField.h"
#include "game/ads/UINativeAdView.h"
#include "game/scenes/PanelKit.h"

namespace PanelKit {

namespace {

using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

// A child on `box` of the card, kept to the card's top-left corner.
ui::RectTransform* TopLeft(Node* parent, const char* name, Box box) {
    return PlaceBox(UiNode(name, parent), box, Keep::TopLeft);
}

// A display field takes the presses on its area (the ad's click).
template <class Field>
Field* AdField(Node* n) {
    n->AddComponent<vel::HitBox2D>()->isTrigger = true;
    return n->AddComponent<Field>();
}

}  // namespace

UINativeAdView* CompactAdCard(Node* parent, Vec2 size, float pad) {
    Node* slotNode = UiNode("adView", parent);
    slotNode->GetComponent<ui::RectTransform>()->SetSizeDelta(size);
    auto* slot = slotNode->AddComponent<UINativeAdView>();
    slot->indexNative = AdsTemplates::kNativeIndexScreens;
    Node* root = FillNode("root", slotNode);
    AddPicture(root, "Panel_Cream");
    // Only the root is switched off. The slot node that carries the ad view stays active.
    root->SetActive(false);
    slot->root = root;

    const float h = size.y, iconSide = h - 2 * pad;
    auto* icon = TopLeft(root, "Icon", {pad + 8, pad, iconSide, iconSide});
    auto* iconField = AdField<Icon_DisplayField>(&icon->node());
    iconField->imgContent = icon->node().AddComponent<ui::RawImage>();
    auto* badge = TopLeft(root, "AdBadge", {pad + 8, pad, 52, 32});
    AddPicture(&badge->node(), "Pixel", kGold);
    AddLabel(FillNode("AdBadgeText", &badge->node()), "Ad", 24, kPlum, ui::TextAnchor::MiddleCenter, true);

    // The text column takes what the icon and the button leave. At 1000 x 150 with pad 14,
    // iconSide is 122, textX 164 and textW 578: the text ends at 742 and the button starts at 756,
    // one pad later. The card must be wider than textX + actionW + 2 * pad for the column to have
    // any width.
    const float actionW = 230, textX = pad + 8 + iconSide + 20, textW = size.x - textX - actionW - 2 * pad;
    auto* advertiser = TopLeft(root, "Advertiser", {textX, pad, textW, 44});
    auto* advertiserField = AdField<Advertiser_DisplayField>(&advertiser->node());
    advertiserField->txtContent = AddLabel(&advertiser->node(), "", 34, kPlum, ui::TextAnchor::MiddleLeft, true);
    // Starts 2 units under the 44-high advertiser line and ends one pad above the card's bottom.
    auto* body = TopLeft(root, "Body", {textX, pad + 46, textW, h - 2 * pad - 46});
    auto* bodyField = AdField<Body_DisplayField>(&body->node());
    bodyField->txtContent = AddLabel(&body->node(), "", 26, kPlum, ui::TextAnchor::UpperLeft);
    // The ad's own lines are of any length: they stay inside the card.
    advertiser->node().AddComponent<ui::TextFit>()->minFontSize = 24;
    body->node().AddComponent<ui::TextFit>()->minFontSize = 18;
    auto* action = TopLeft(root, "CallToAction", {size.x - pad - actionW, (h - 84) / 2, actionW, 84});
    AddPicture(&action->node(), "Button_Pink");
    action->node().AddComponent<ui::Button>();
    auto* actionField = AdField<Button_DisplayFied>(&action->node());
    // The node's own graphic is the button picture, so the text sits on a child that fills it.
    actionField->txtContent = AddLabel(FillNode("CallToActionText", &action->node()), "", 32, vel::Color::White(),
                                       ui::TextAnchor::MiddleCenter, true);
    slot->displayFields = {advertiserField, bodyField, actionField, iconField};
    return slot;
}

}  // namespace PanelKit
