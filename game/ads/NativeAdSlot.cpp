/*
 * Builds a native ad card in code: a slot node with its view component, an inactive root for the
 * visible parts, and below it the nodes for the ad's assets. The parts are placed by offsets from
 * the card's top-left corner, with widths derived from the requested size. The display fields
 * receive their image or text references as they are made and are finally listed in the view,
 * which is returned to the caller.
 */
#include "game/ads/NativeAdSlot.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/physics/HitBox2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/Advertiser_DisplayField.h"
#include "game/ads/Body_DisplayField.h"
#include "game/ads/Button_DisplayFied.h"
#include "game/ads/Icon_DisplayField.h"
#include "game/ads/ImageOne_DisplayField.h"
#include "game/ads/UINativeAdView.h"

namespace {

using vel::Color;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

const Color kCard{0.98f, 0.97f, 0.95f, 1};
const Color kBadge{1.0f, 0.76f, 0.03f, 1};
const Color kInk{0.13f, 0.13f, 0.16f, 1};
const Color kSoftInk{0.35f, 0.35f, 0.40f, 1};
const Color kAction{0.10f, 0.45f, 0.90f, 1};
const Color kPictureBack{0.90f, 0.89f, 0.86f, 1};

// A child placed from its parent's top-left corner (x right, y down).
ui::RectTransform* TopLeft(Node* parent, const char* name, Vec2 at, Vec2 size) {
    Node* n = Node::Create(name, parent);
    n->SetLayer(parent->layer());
    auto* rt = n->AddComponent<ui::RectTransform>();
    // Anchor and pivot both sit at the top-left corner, so the offset holds whatever the parent's
    // size; y is negated because the rect's y axis points up.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({at.x, -at.y});
    rt->SetSizeDelta(size);
    return rt;
}

ui::Text* Label(Node* n, float size, Color c, ui::TextAnchor anchor, bool bold) {
    auto* t = n->AddComponent<ui::Text>();
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetAlignment(anchor);
    t->SetBold(bold);
    // Keeps the text from taking taps meant for the button or tap area it lies over.
    t->SetRaycastTarget(false);
    return t;
}

template <class Field>
Field* AddField(Node* n) {
    // The hit box goes on before the field, since FindCollider looks for it on the same node and
    // would otherwise find nothing.
    n->AddComponent<vel::HitBox2D>()->isTrigger = true;
    return n->AddComponent<Field>();
}

}  // namespace

UINativeAdView* NativeAdSlot::Create(Node* parent, int indexNative, Vec2 size) {
    vel::Engine::BuildScope scope;
    Node* slotNode = Node::Create("UINativeAdView", parent);
    if (parent) slotNode->SetLayer(parent->layer());
    auto* slotRect = slotNode->AddComponent<ui::RectTransform>();
    slotRect->SetSizeDelta(size);
    auto* slot = slotNode->AddComponent<UINativeAdView>();
    slot->indexNative = indexNative;

    Node* root = Node::Create("root", slotNode);
    root->SetLayer(slotNode->layer());
    root->AddComponent<ui::RectTransform>()->Stretch();
    root->AddComponent<ui::Image>()->SetColor(kCard);
    // Only the content is switched off; the slot node carrying UINativeAdView is left active.
    root->SetActive(false);
    slot->root = root;

    const float pad = 24;
    const float w = size.x;

    auto* badge = TopLeft(root, "AdBadge", {0, 0}, {72, 44});
    badge->node().AddComponent<ui::Image>()->SetColor(kBadge);
    Node* badgeText = Node::Create("AdBadgeText", &badge->node());
    badgeText->SetLayer(root->layer());
    badgeText->AddComponent<ui::RectTransform>()->Stretch();
    Label(badgeText, 28, kInk, ui::TextAnchor::MiddleCenter, true)->SetText("Ad");

    auto* icon = TopLeft(root, "Icon", {pad, 60}, {110, 110});
    auto* iconImage = icon->node().AddComponent<ui::RawImage>();
    iconImage->SetColor(Color::White());
    auto* iconField = AddField<Icon_DisplayField>(&icon->node());
    iconField->imgContent = iconImage;

    // Text starts to the right of the icon: 24 + 110 + 24 = 158, which leaves 1000 - 158 - 24 =
    // 818 units on a card 1000 wide.
    const float textX = pad + 110 + pad;
    auto* advertiser = TopLeft(root, "Advertiser", {textX, 60}, {w - textX - pad, 52});
    auto* advertiserField = AddField<Advertiser_DisplayField>(&advertiser->node());
    advertiserField->txtContent = Label(&advertiser->node(), 40, kInk, ui::TextAnchor::MiddleLeft, true);

    auto* body = TopLeft(root, "Body", {textX, 116}, {w - textX - pad, 100});
    auto* bodyField = AddField<Body_DisplayField>(&body->node());
    bodyField->txtContent = Label(&body->node(), 30, kSoftInk, ui::TextAnchor::UpperLeft, false);

    // A square picture area; the field widens the picture to its proportions
    // (at most percentMax times the height), so the square is a quarter of the card.
    const float side = w / 4;
    auto* pictureBack = TopLeft(root, "PictureBack", {pad, 230}, {w - 2 * pad, side});
    pictureBack->node().AddComponent<ui::Image>()->SetColor(kPictureBack);
    Node* picture = Node::Create("ImageOne", &pictureBack->node());
    picture->SetLayer(root->layer());
    auto* pictureRect = picture->AddComponent<ui::RectTransform>();
    // Square at scale 1, because the field applies the picture's proportions as a horizontal
    // scale: a 2:1 picture in a 250-unit square becomes 500 wide.
    pictureRect->SetSizeDelta({side, side});
    auto* pictureImage = picture->AddComponent<ui::RawImage>();
    auto* imageField = AddField<ImageOne_DisplayField>(picture);
    imageField->image = pictureImage;
    // Caps the widened picture at the width of its backing: for w = 1000 this is 952 / 250 =
    // 3.808, and 250 x 3.808 = 952.
    imageField->percentMax = (w - 2 * pad) / side;
    imageField->imageNodes = {vel::Ref<Node>(picture)};

    // Measured up from the bottom edge: with a height of 620 the button starts at 506, while the
    // picture ends at 480 when w is 1000. A shorter or wider card eats into that gap of 26.
    auto* action = TopLeft(root, "CallToAction", {pad, size.y - pad - 90}, {w - 2 * pad, 90});
    action->node().AddComponent<ui::Image>()->SetColor(kAction);
    action->node().AddComponent<ui::Button>();
    Node* actionText = Node::Create("CallToActionText", &action->node());
    actionText->SetLayer(root->layer());
    actionText->AddComponent<ui::RectTransform>()->Stretch();
    auto* actionField = AddField<Button_DisplayFied>(&action->node());
    actionField->txtContent = Label(actionText, 40, Color::White(), ui::TextAnchor::MiddleCenter, true);

    slot->displayFields = {advertiserField, bodyField, actionField, iconField, imageField};
    return slot;
}
