#include "game/scenes/screens/IntroPages.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsTemplates.h"
#include "game/ads/UINativeAdView.h"
#include "game/editor/TutorialFrame.h"
#include "game/scenes/AdCardKit.h"
#include "game/scenes/PanelKit.h"

namespace IntroPages {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

namespace {

// One page: a title, a picture area (filled by `picture`) and two lines.
Node* BuildIntroPage(Node* root, const std::string& name, const std::string& title, const std::string& text,
                     void (*picture)(Node*)) {
    Node* page = FillNode(name, root);
    Node* titleNode = UiNode("Title", page);
    PlaceBox(titleNode, {60, 160, 960, 120});
    AddLabel(titleNode, title, 72, kRose, ui::TextAnchor::MiddleCenter, true);
    Node* frame = UiNode("Picture", page);
    PlaceBox(frame, {90, 320, 900, 600});
    AddPicture(frame, "Panel");
    picture(frame);
    Node* textNode = UiNode("Text", page);
    PlaceBox(textNode, {90, 965, 900, 170});
    AddLabel(textNode, text, 44, kPlum);
    return page;
}

// "HELLO" on five flower keys, as the keyboard shows them.
void KeysPicture(Node* frame) {
    const char* letters[] = {"H", "E", "L", "L", "O"};
    for (int i = 0; i < 5; ++i) {
        Node* key = UiNode(std::string("Key_") + letters[i], frame);
        Place(key, {static_cast<float>(i - 2) * 150, 90}, {132, 150});
        AddPicture(key, "Key");
        Node* icon = UiNode("Flower", key);
        Place(icon, {0, 12}, {96, 96});
        AddAsset(icon, std::string("Sprites/Icons/Flowers/Theme1/Flower_1_") + letters[i]);
        Node* letter = UiNode("Char", key);
        Place(letter, {-28, 34}, {40, 40}, {1, 0});
        AddLabel(letter, letters[i], 32, kPlum, ui::TextAnchor::MiddleCenter, true);
    }
    Node* message = UiNode("Message", frame);
    Place(message, {0, -150}, {560, 130});
    AddPicture(message, "TextBox");
    Node* text = FillNode("Text", message);
    AddLabel(text, "HELLO", 64, kPlum, ui::TextAnchor::MiddleCenter, true);
}

// A wrapped bouquet over a background, as the result screen shows it.
void BouquetPicture(Node* frame) {
    Node* back = UiNode("Background", frame);
    Place(back, {0, 0}, {300, 533});
    AddAsset(back, "Sprites/Backgrounds/Background_1", false);
    Node* flap = UiNode("WrapperTop", back);
    Place(flap, {0, -70}, {256, 320});
    AddAsset(flap, "Sprites/Wrappers/Wrapper_1_Top");
    const char* flowers[] = {"Flower_1_R", "Flower_1_O", "Flower_1_S", "Flower_1_E"};
    const float xs[] = {-60, -20, 25, 65};
    const float ys[] = {40, 70, 75, 35};
    for (int i = 0; i < 4; ++i) {
        Node* flower = UiNode(flowers[i], back);
        Place(flower, {xs[i], ys[i]}, {128, 192});
        AddAsset(flower, std::string("Sprites/Flowers/Theme1/") + flowers[i]);
        flower->transform().SetLocalRotation(-xs[i] / 4);
    }
    Node* cone = UiNode("Wrapper", back);
    Place(cone, {0, -70}, {256, 320});
    AddAsset(cone, "Sprites/Wrappers/Wrapper_1");
    Node* save = UiNode("SaveBadge", frame);
    Place(save, {250, -200}, {140, 140});
    AddPicture(save, "Button_Round_Mint");
    Node* icon = UiNode("Icon", save);
    Place(icon, {0, 4}, {80, 80});
    AddIcon(icon, "Save");
}

constexpr Box kIntroAd{40, 1440, 1000, 260};

}  // namespace

Node* Build(Node* parent) {
    Node* root = FrameRoot("TutorialFrame", parent);
    auto* frame = root->AddComponent<TutorialFrame>();
    AddPicture(root, "Pixel", kCream);  // a full page: nothing behind it shows or reacts

    Node* page0 =
        BuildIntroPage(root, "tutorial_0", "Every key is a flower",
                       "Type a message: each letter you type puts its own flower into your bouquet.", KeysPicture);
    Node* page1 = BuildIntroPage(root, "tutorial_1", "Wrap it and keep it",
                                 "Pick a wrapper, a bow, a pot and a background, then save the picture to your "
                                 "collection.",
                                 BouquetPicture);
    frame->tutorial_0 = page0->GetComponent<ui::RectTransform>();
    frame->tutorial_1 = page1->GetComponent<ui::RectTransform>();

    // The bands of a page, top to bottom: title, picture, text (to 1135), the
    // buttons (1170-1310), the native ad card (1440-1700), the banner area.
    UINativeAdView* ad = CompactAdCard(root, kIntroAd.size(), 20);
    ad->indexNative = AdsTemplates::kNativeIndexFirstLaunch;
    PlaceBox(&ad->node(), kIntroAd);
    frame->adView = ad;
    // Where the help of the game screen keeps its card: the same band, clear of
    // the buttons and of the page (the banner sits below it there too).
    Node* move = UiNode("tfMove", root);
    PlaceBox(move, kIntroAd);
    frame->tfMove = move;

    constexpr Box kButton{240, 1170, 600, 140};
    frame->btn_Next = PillButton(root, "btn_Next", "Button_Pink", {}, kButton.size(), "Next", "Next");
    PlaceBox(&frame->btn_Next->node(), kButton);
    frame->btn_Start = PillButton(root, "btn_Start", "Button_Pink", {}, kButton.size(), "Start", "Play");
    PlaceBox(&frame->btn_Start->node(), kButton);
    // Only the game screen's help shows it: back to the bouquet.
    frame->closeBtn = RoundButton(root, "closeBtn", "Button_Round_Pink", {}, 120, "Close");
    PlaceBox(&frame->closeBtn->node(), {928, 24, 120, 120}, Keep::TopRight);
    frame->closeBtn->node().SetActive(false);
    frame->btn_Start->node().SetActive(false);
    return root;
}

}  // namespace IntroPages
