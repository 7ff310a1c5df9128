#include "game/scenes/screens/ResultScreen.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Easing.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/UINativeAdView.h"
#include "game/photo/WinFrame.h"
#include "game/scenes/AdCardKit.h"
#include "game/scenes/PanelKit.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIScale.h"

namespace ResultScreen {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

namespace {

// The result screen's live picture: the capture target at 70 %.
constexpr Vec2 kPictureSize{756, 1344};

// A pop of `target` from `from` to full size, as a frame's show animation.
UIAnimation* PopAnimation(Node* root, Node* target, float from, float seconds) {
    auto* pop = root->AddComponent<UIScale>();
    pop->target = target;
    pop->from = {from, from, 1};
    pop->to = {1, 1, 1};
    pop->duration = seconds;
    pop->ease = vel::Ease::OutBack;
    auto* show = root->AddComponent<UIAnimation>();
    show->transitions = {vel::Ref<UITransition>(pop)};
    return show;
}

}  // namespace

// The result screen's picture on a canvas of `canvas` units: the screen's
// shape (the picture is taken at the screen's size), as tall as the room
// between the top row and the buttons (the reference's 1344 plus what a
// taller canvas adds), narrowed to fit 900 units of width when wider.
Vec2 PictureSizeFor(Vec2 canvas) {
    if (canvas.x <= 0 || canvas.y <= 0) return kPictureSize;
    const float aspect = canvas.x / canvas.y;
    float h = kPictureSize.y + std::max(0.f, canvas.y - 1920);
    float w = h * aspect;
    constexpr float kMaxWidth = 900;
    if (w > kMaxWidth) {
        w = kMaxWidth;
        h = w / aspect;
    }
    return {w, h};
}

Node* Build(Node* parent) {
    vel::AudioClip::RegisterResourceLoader();
    Node* root = FrameRoot("WinFrame", parent);
    auto* frame = root->AddComponent<WinFrame>();

    Node* backdrop = FillNode("Background", root);
    AddPicture(backdrop, "Pixel", kBlush);  // takes the pointer: the editor behind stays still

    // The top row keeps to the top corners and the bottom rows stay above the
    // banner's band on other shapes; the picture fills the room between.
    frame->homeBtn = RoundButton(root, "homeBtn", "Button_Round_Pink", {}, 120, "Home");
    PlaceBox(&frame->homeBtn->node(), {32, 40, 120, 120}, Keep::TopLeft);
    frame->settingBtn = RoundButton(root, "settingBtn", "Button_Round_Lilac", {}, 120, "Settings");
    PlaceBox(&frame->settingBtn->node(), {928, 40, 120, 120}, Keep::TopRight);
    Node* title = UiNode("Title", root);
    PlaceBox(title, {240, 40, 600, 120}, Keep::Top);
    AddLabel(title, "Your bouquet", 64, kPlum, ui::TextAnchor::MiddleCenter, true);

    // The picture has the screen's shape: it fills the room between the rows.
    const Vec2 pictureSize = PictureSizeFor(ScreenCanvasSize());
    Node* card = UiNode("PictureCard", root);
    PlaceBox(card, Box::Around({540, 862}, {pictureSize.x + 48, pictureSize.y + 48}));
    AddPicture(card, "Panel");
    Node* picture = UiNode("rawImage", card);
    Place(picture, {0, 0}, pictureSize);
    auto* raw = picture->AddComponent<ui::RawImage>();
    raw->SetRaycastTarget(false);
    frame->rawImage = raw;

    // One row on the line y 1655, spread from x 75 to 1017: Next, Save, Share (round).
    const std::vector<Box> row = SpreadRow(75, 1017, 1655, {{300, 150}, {420, 150}, {130, 130}});
    frame->nextBtn = PillButton(root, "nextBtn", "Button_Mint", {}, row[0].size(), "Next", "Next");
    PlaceBox(&frame->nextBtn->node(), row[0], Keep::Bottom);
    frame->saveBtn = PillButton(root, "saveBtn", "Button_Pink", {}, row[1].size(), "Save", "Save");
    PlaceBox(&frame->saveBtn->node(), row[1], Keep::Bottom);
    frame->shareBtn = RoundButton(root, "shareBtn", "Button_Round_Lilac", {}, row[2].w, "Share");
    PlaceBox(&frame->shareBtn->node(), row[2], Keep::Bottom);

    // Under the buttons.
    UINativeAdView* ad = CompactAdCard(root, {1000, 140});
    PlaceBox(&ad->node(), {40, 1758, 1000, 140}, Keep::Bottom);
    frame->adView = ad;

    frame->winSound = vel::Resources::Load<vel::AudioClip>("Sounds/Win");
    frame->showAnimation = PopAnimation(root, card, 0.9f, 0.3f);
    return root;
}

}  // namespace ResultScreen
