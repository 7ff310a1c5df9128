#include "game/scenes/screens/ResultScreen.h"

#include <algorithm>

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
#include "game/scenes/MenuPanelsKit.h"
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

constexpr vel::Color kBackdrop{1.0f, 0.93f, 0.94f, 1};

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
    AddPicture(backdrop, "Pixel", kBackdrop);  // takes the pointer: the editor behind stays still

    // Positions: centre offsets from the screen's centre (y up) for the layout
    // drawn at 1080x1920 (home and settings at y 100, the picture 190..1534,
    // the buttons at y 1655), the top row pinned to the top corners and the
    // bottom rows above the banner's band on other shapes.
    frame->homeBtn = RoundButton(root, "homeBtn", "Button_Round_Pink", {-448, 860}, 120, "Home");
    Pin(&frame->homeBtn->node(), {0, 1});
    frame->settingBtn = RoundButton(root, "settingBtn", "Button_Round_Lilac", {448, 860}, 120, "Settings");
    Pin(&frame->settingBtn->node(), {1, 1});
    Node* title = UiNode("Title", root);
    Place(title, {0, 860}, {600, 120});
    Pin(title, {0.5f, 1});
    AddLabel(title, "Your bouquet", 64, kPlum, ui::TextAnchor::MiddleCenter, true);

    // The picture has the screen's shape: it fills the room between the rows.
    const Vec2 pictureSize = PictureSizeFor(ScreenCanvasSize());
    Node* card = UiNode("PictureCard", root);
    Place(card, {0, 98}, {pictureSize.x + 48, pictureSize.y + 48});
    AddPicture(card, "Panel");
    Node* picture = UiNode("rawImage", card);
    Place(picture, {0, 0}, pictureSize);
    auto* raw = picture->AddComponent<ui::RawImage>();
    raw->SetRaycastTarget(false);
    frame->rawImage = raw;

    // One row: Next x 75..375, Save 420..840, Share (round) 887..1017.
    frame->nextBtn = PillButton(root, "nextBtn", "Button_Mint", {-315, -695}, {300, 150}, "Next", "Next");
    Pin(&frame->nextBtn->node(), {0.5f, 0});
    frame->saveBtn = PillButton(root, "saveBtn", "Button_Pink", {90, -695}, {420, 150}, "Save", "Save");
    Pin(&frame->saveBtn->node(), {0.5f, 0});
    frame->shareBtn = RoundButton(root, "shareBtn", "Button_Round_Lilac", {412, -695}, 130, "Share");
    Pin(&frame->shareBtn->node(), {0.5f, 0});

    // Under the buttons, y 1758..1898.
    UINativeAdView* ad = CompactAdCard(root, {1000, 140});
    Place(&ad->node(), {0, 960 - 1828}, {1000, 140});
    Pin(&ad->node(), {0.5f, 0});
    frame->adView = ad;

    frame->winSound = vel::Resources::Load<vel::AudioClip>("Sounds/Win");
    frame->showAnimation = PopAnimation(root, card, 0.9f, 0.3f);
    return root;
}

}  // namespace ResultScreen
