#include "game/scenes/MenuPanels.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Resources.h"
#include "game/ads/AdsTemplates.h"
#include "game/ads/NativeAdSlot.h"
#include "game/ads/UINativeAdView.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UITweens.h"
#include "game/editor/TutorialFrame.h"
#include "game/editor/TutorialManager.h"
#include "game/photo/CollectionFrame.h"
#include "game/photo/CollectionGroup.h"
#include "game/photo/CollectionView.h"
#include "game/menus/RateFrame.h"
#include "game/menus/RateStar.h"
#include "game/menus/SettingFrame.h"
#include "game/menus/WarningFrame.h"
#include "game/scenes/CoreManagers.h"
#include "game/scenes/AdCardKit.h"
#include "game/scenes/MenuPanelsKit.h"
#include "game/ui/FrameManager.h"

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

namespace {

// ---------------------------------------------------------------- settings
// One settings row: the whole row is the switch's button; an icon in a lilac
// disc, the label, and the track with its knob at the right.
struct ToggleRow {
    ui::Button* button;
    ui::Image* track;
    ui::Image* knob;
};

// The row itself: a white button with the icon in its disc and the label;
// the caller adds what stands at the right.
ui::Button* BuildSettingsRow(Node* card, const std::string& buttonName, const std::string& label,
                             const std::string& icon, float y) {
    Node* row = UiNode(buttonName, card);
    Place(row, {0, y}, {780, 160});
    AddPicture(row, "Button_White");
    auto* button = row->AddComponent<ui::Button>();
    button->transition = ui::Button::Transition::Scale;
    button->pressedScale = 0.98f;

    Node* disc = UiNode("IconDisc", row);
    Place(disc, {100, 0}, {112, 112}, {0, 0.5f});
    AddPicture(disc, "Button_Round_Lilac");
    Node* glyph = UiNode("Icon", disc);
    Place(glyph, {0, 2}, {64, 64});
    AddIcon(glyph, icon);

    Node* text = UiNode("Label", row);
    Place(text, {-40, 0}, {300, 100});
    AddLabel(text, label, 48, kPlum, ui::TextAnchor::MiddleLeft, true);
    return button;
}

ToggleRow BuildToggleRow(Node* card, const std::string& buttonName, const std::string& label, const std::string& icon,
                         const std::string& trackName, const std::string& knobName, float y) {
    ui::Button* button = BuildSettingsRow(card, buttonName, label, icon, y);
    Node* row = &button->node();

    Node* track = UiNode(trackName, row);
    Place(track, {-140, 0}, {200, 96}, {1, 0.5f});
    auto* trackImage = AddPicture(track, "Toggle_Track_On");
    trackImage->SetRaycastTarget(false);
    Node* knob = UiNode(knobName, track);
    Place(knob, {50, 0}, {88, 88});
    auto* knobImage = AddPicture(knob, "Toggle_Knob_On");
    knobImage->SetRaycastTarget(false);
    return {button, trackImage, knobImage};
}

Node* BuildSettingFrame(Node* parent) {
    Node* root = FrameRoot("SettingFrame", parent);
    auto* frame = root->AddComponent<SettingFrame>();
    // Above the MAX MREC, which shows at the bottom centre while the panel is open.
    Node* card = PanelCard(*frame, "Settings", {900, 1044}, {0, 262});

    const ToggleRow music = BuildToggleRow(card, "btnMusic", "Music", "Music", "musicSliderImg", "musicToggleImg", 244);
    const ToggleRow sound = BuildToggleRow(card, "btnSound", "Sound", "Sound", "soundSliderImg", "soundToggleImg", 60);
    const ToggleRow vibrate =
        BuildToggleRow(card, "btnVibrate", "Vibration", "Vibrate", "vibrateSliderImg", "vibrateToggleImg", -124);
    // The saved picture's size: a row like the others whose press steps 1x, 2x, 3x.
    {
        ui::Button* button = BuildSettingsRow(card, "btnPictureSize", "Picture size", "Collection", -308);
        Node* row = &button->node();
        Node* value = UiNode("PictureSizePill", row);
        Place(value, {-140, 0}, {200, 96}, {1, 0.5f});
        AddPicture(value, "Button_Pink")->SetRaycastTarget(false);
        Node* valueLabel = UiNode("pictureSizeText", value);
        Place(valueLabel, {0, 2}, {180, 90});
        frame->pictureSizeText =
            AddLabel(valueLabel, "1x", 44, vel::Color::White(), ui::TextAnchor::MiddleCenter, true);
        frame->btnPictureSize = button;
    }
    frame->btnMusic = music.button;
    frame->btnSound = sound.button;
    frame->btnVibrate = vibrate.button;
    frame->musicSliderImg = music.track;
    frame->soundSliderImg = sound.track;
    frame->vibrateSliderImg = vibrate.track;
    frame->musicToggleImg = music.knob;
    frame->soundToggleImg = sound.knob;
    frame->vibrateToggleImg = vibrate.knob;
    frame->btnBack = RoundButton(card, "btnBack", "Button_Round_Pink", {-40, -40}, 120, "Close");
    frame->btnBack->node().GetComponent<ui::RectTransform>()->SetAnchors({1, 1}, {1, 1});

    // The knob sits 50 from the track's centre at either end: inside the 200-wide track.
    frame->padding = 50;
    frame->onSprite = UiSprite("Toggle_Knob_On");
    frame->offSprite = UiSprite("Toggle_Knob_Off");
    frame->trackOnSprite = UiSprite("Toggle_Track_On");
    frame->trackOffSprite = UiSprite("Toggle_Track_Off");
    return root;
}

// ---------------------------------------------------------------- warning
Node* BuildWarningFrame(Node* parent) {
    Node* root = FrameRoot("WarningFrame", parent);
    auto* frame = root->AddComponent<WarningFrame>();
    Node* card = PanelCard(*frame, "Home", {900, 620}, {0, 250});  // above the MREC, like the settings

    Node* question = UiNode("Question", card);
    Place(question, {0, 120}, {780, 90});
    AddLabel(question, "Leave this bouquet?", 56, kPlum, ui::TextAnchor::MiddleCenter, true);
    Node* detail = UiNode("Detail", card);
    Place(detail, {0, 30}, {780, 80});
    AddLabel(detail, "The flowers on the stage will not be kept.", 38, kPlum);

    frame->cancelBtn = PillButton(card, "cancelBtn", "Button_White", {-200, -160}, {360, 140}, "Cancel", {}, kPlum);
    frame->exitBtn = PillButton(card, "exitBtn", "Button_Pink", {200, -160}, {360, 140}, "Exit", "Home");
    return root;
}

// ---------------------------------------------------------------- rating
Node* BuildRateFrame(Node* parent) {
    Node* root = FrameRoot("RateFrame", parent);
    auto* frame = root->AddComponent<RateFrame>();
    // Time stands still while the panel is open: its animations run on unscaled time.
    Node* card = PanelCard(*frame, "Rate us", {900, 640}, {}, true);

    Node* question = UiNode("Question", card);
    Place(question, {0, 140}, {780, 80});
    AddLabel(question, "Do you enjoy making bouquets?", 46, kPlum, ui::TextAnchor::MiddleCenter, true);

    Node* row = UiNode("Stars", card);
    Place(row, {0, -20}, {780, 160});
    const auto lit = UiSprite("Star_Active");
    const auto dim = UiSprite("Star_Inactive");
    for (int i = 0; i < 5; ++i) {
        Node* starNode = UiNode("RateStar_" + std::to_string(i), row);
        Place(starNode, {static_cast<float>(i - 2) * 150, 0}, {128, 128});
        auto* image = starNode->AddComponent<ui::Image>();
        image->SetSprite(dim);
        auto* button = starNode->AddComponent<ui::Button>();
        button->transition = ui::Button::Transition::Scale;
        auto* star = starNode->AddComponent<RateStar>();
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
    frame->closeBtn->node().GetComponent<ui::RectTransform>()->SetAnchors({1, 1}, {1, 1});
    return root;
}

// ---------------------------------------------------------------- introduction
std::shared_ptr<vel::Sprite> Asset(const std::string& path) { return AssetSprite(path); }

ui::Image* AddAsset(Node* node, const std::string& path, bool preserveAspect = true) {
    auto* image = node->AddComponent<ui::Image>();
    image->SetSprite(Asset(path));
    image->SetPreserveAspect(preserveAspect);
    image->SetRaycastTarget(false);
    return image;
}

// One page: a title, a picture area (filled by `picture`) and two lines.
Node* BuildIntroPage(Node* root, const std::string& name, const std::string& title, const std::string& text,
                     void (*picture)(Node*)) {
    Node* page = FillNode(name, root);
    Node* titleNode = UiNode("Title", page);
    Place(titleNode, {0, 740}, {960, 120});
    AddLabel(titleNode, title, 72, kRose, ui::TextAnchor::MiddleCenter, true);
    Node* frame = UiNode("Picture", page);
    Place(frame, {0, 340}, {900, 600});
    AddPicture(frame, "Panel");
    picture(frame);
    Node* textNode = UiNode("Text", page);
    Place(textNode, {0, -90}, {900, 170});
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

constexpr Vec2 kIntroAdSize{1000, 260};
constexpr Vec2 kIntroAdAt{0, -610};  // centre 1570 from the top

Node* BuildTutorialFrame(Node* parent) {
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
    UINativeAdView* ad = CompactAdCard(root, kIntroAdSize, 20);
    ad->indexNative = AdsTemplates::kNativeIndexFirstLaunch;
    ad->node().GetComponent<ui::RectTransform>()->SetAnchoredPosition(kIntroAdAt);
    frame->adView = ad;
    // Where the help of the game screen keeps its card: the same band, clear of
    // the buttons and of the page (the banner sits below it there too).
    Node* move = UiNode("tfMove", root);
    Place(move, kIntroAdAt, kIntroAdSize);
    frame->tfMove = move;

    frame->btn_Next = PillButton(root, "btn_Next", "Button_Pink", {0, -280}, {600, 140}, "Next", "Next");
    frame->btn_Start = PillButton(root, "btn_Start", "Button_Pink", {0, -280}, {600, 140}, "Start", "Play");
    // Only the game screen's help shows it: back to the bouquet.
    frame->closeBtn = RoundButton(root, "closeBtn", "Button_Round_Pink", {448, 876}, 120, "Close");
    Pin(&frame->closeBtn->node(), {1, 1});
    frame->closeBtn->node().SetActive(false);
    frame->btn_Start->node().SetActive(false);
    return root;
}

// ---------------------------------------------------------------- collection browser
constexpr float kRowHeight = 893;     // a 853-high slot and a 40 gap
constexpr Vec2 kSlotSize{480, 853};   // 9:16, two a row with 40 gaps
constexpr float kPictureWidth = 420;  // inside the slot's white frame, polaroid-like

CollectionView* BuildCollectionSlot(Node* row, const std::string& name, float x, float anchorX) {
    Node* slot = UiNode(name, row);
    Place(slot, {x, 0}, kSlotSize, {anchorX, 0.5f});
    auto* view = slot->AddComponent<CollectionView>();
    Node* root = FillNode("root", slot);
    AddPicture(root, "Panel")->SetRaycastTarget(false);
    Node* picture = UiNode("image", root);
    Place(picture, {0, 14}, {kPictureWidth, kPictureWidth * 16 / 9});
    auto* image = picture->AddComponent<ui::Image>();
    image->SetColor({0.95f, 0.93f, 0.9f, 1});
    image->SetRaycastTarget(false);
    Node* spinner = UiNode("loading", root);
    Place(spinner, {0, 14}, {96, 96});
    AddPicture(spinner, "Spinner", kRose)->SetRaycastTarget(false);
    vel::TweenRotation(*spinner, -360, 1.2f)
        .SetEase(vel::Ease::Linear)
        .SetLoops(-1)
        .SetUnscaled(true)
        .SetTarget(*spinner);
    spinner->SetActive(false);
    view->loading = spinner;
    view->root = root;
    view->image = image;
    view->imageRect = picture->GetComponent<ui::RectTransform>();
    view->width = kPictureWidth;
    view->height = kPictureWidth * 16 / 9;
    return view;
}

Node* BuildCollectionGroup(Node* parent) {
    Node* row = UiNode("CollectionGroup", parent);
    Place(row, {0, 0}, {1080, kRowHeight});
    auto* group = row->AddComponent<CollectionGroup>();
    group->lstLevelMenuView = {BuildCollectionSlot(row, "CollectionView_0", 40 + kSlotSize.x / 2, 0),
                               BuildCollectionSlot(row, "CollectionView_1", -40 - kSlotSize.x / 2, 1)};
    return row;
}

const vel::Template* CollectionGroupTemplate() {
    constexpr const char* path = "Frames/CollectionGroup";
    return vel::Templates::Ensure<CollectionGroup>(path, BuildCollectionGroup);
}

Node* BuildCollectionFrame(Node* parent) {
    Node* root = FrameRoot("CollectionFrame", parent);
    auto* frame = root->AddComponent<CollectionFrame>();
    AddPicture(root, "Pixel", kCream);

    Node* bar = UiNode("TopBar", root);
    auto* barRect = Place(bar, {0, -80}, {0, 160}, {0.5f, 1});
    barRect->SetAnchors({0, 1}, {1, 1});  // across the whole width
    AddPicture(bar, "Pixel", kRose);
    Node* title = UiNode("Title", bar);
    Place(title, {0, 0}, {700, 120});
    AddLabel(title, "My Collection", 64, vel::Color::White(), ui::TextAnchor::MiddleCenter, true);
    frame->btn_Back = RoundButton(bar, "btn_Back", "Button_Round_White", {100, 0}, 120, "Back");
    frame->btn_Back->node().GetComponent<ui::RectTransform>()->SetAnchors({0, 0.5f}, {0, 0.5f});
    if (Node* icon = frame->btn_Back->node().Find("Icon")) icon->GetComponent<ui::Image>()->SetColor(kRose);

    // Between the top bar and the banner area, the reference's width in the
    // middle (a wider screen keeps the rows centred).
    Node* scroller = UiNode("myScroller", root);
    auto* scrollRect = scroller->GetComponent<ui::RectTransform>();
    scrollRect->SetAnchors({0.5f, 0}, {0.5f, 1});
    scrollRect->SetOffsetMin({-540, 170});
    scrollRect->SetOffsetMax({540, -160});
    scroller->AddComponent<ui::Image>()->SetColor(vel::Color::Clear());  // lets a drag start anywhere
    scroller->AddComponent<ui::ScrollView>();
    auto* list = scroller->AddComponent<ui::RecyclingList>();
    list->paddingStart = 40;
    list->paddingEnd = 40;
    frame->myScroller = list;
    frame->viewPref = CollectionGroupTemplate();
    frame->heightCell = kRowHeight;

    Node* empty = UiNode("emptyState", root);
    Place(empty, {0, 60}, {900, 700});
    Node* flower = UiNode("Flower", empty);
    Place(flower, {0, 140}, {260, 390});
    AddAsset(flower, "Sprites/Flowers/Theme2/Flower_2_T");
    Node* line = UiNode("Line", empty);
    Place(line, {0, -130}, {900, 80});
    AddLabel(line, "No pictures yet", 56, kPlum, ui::TextAnchor::MiddleCenter, true);
    Node* more = UiNode("More", empty);
    Place(more, {0, -230}, {860, 120});
    AddLabel(more, "Save a bouquet from the result screen and it will bloom here.", 40, kPlum);
    empty->SetActive(false);
    frame->emptyState = empty;

    Node* pool = UiNode("nativePool", root);
    pool->SetActive(false);
    frame->nativePool = pool;
    for (int i = 0; i < 3; ++i) {
        UINativeAdView* ad = NativeAdSlot::Create(pool, -1, {kSlotSize.x - 24, kSlotSize.y - 24});
        frame->lstUINativeView.emplace_back(ad);
    }
    return root;
}

// ---------------------------------------------------------------- walk-through
struct StepLayout {
    const char* buttonName;
    std::vector<std::string> path;  // the control pointed at
    Vec2 fallbackPos;               // where the control sits in the reference layout
    Vec2 fallbackSize;
    const char* hint;
};

const StepLayout kSteps[TutorialManager::kStepCount] = {
    {"btn_playTutorial", {"HomeFrame", "btn_Play"}, {0, -305}, {640, 170}, "Let's make your first bouquet! Tap Play."},
    {"btn_gameTutorial1", {"KeyButton_Q"}, {-460, -530}, {100, 110}, "Every key is a flower. Tap Q to add one."},
    {"btn_gameTutorial2", {"actionNumbers"}, {-450, -740}, {150, 110}, "Tap here to find the digits."},
    {"btn_gameTutorial3", {"KeyButton_Number2"}, {-350, -530}, {100, 110}, "Now tap 2 for another flower."},
    {"btn_gameTutorial4", {"GameFrame", "doneBtn"}, {380, 866}, {240, 120}, "Lovely! Tap Done to finish."},
    {"btn_gameTutorial5", {"WinFrame", "saveBtn"}, {90, -695}, {420, 150}, "Save the picture of your bouquet."},
    {"btn_gameTutorial6", {"WinFrame", "homeBtn"}, {-440, 860}, {120, 120}, "Saved! Let's go back home."},
    {"btn_collectionTutorial",
     {"HomeFrame", "btn_Collection"},
     {0, -500},
     {560, 140},
     "Your saved bouquets live here. Have a look!"},
};

// A dim strip along one edge of the spot, reaching far off screen.
void DimEdge(Node* spot, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    Node* n = UiNode(name, spot);
    auto* rt = n->GetComponent<ui::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetOffsetMin(offsetMin);
    rt->SetOffsetMax(offsetMax);
    AddPicture(n, "Pixel", kDim);  // takes the pointer: only the step's button and Skip react
}

Node* BuildStep(TutorialManager& manager, Node* canvas, int i, vel::Ref<ui::Button>& button) {
    const StepLayout& layout = kSteps[i];
    Node* step = FillNode("Step_" + std::to_string(i), canvas);
    Node* spot = UiNode("spot", step);  // first child: the one that pops in
    Place(spot, layout.fallbackPos, layout.fallbackSize);
    constexpr float far = 4000;
    DimEdge(spot, "DimTop", {0, 1}, {1, 1}, {-far, 0}, {far, far});
    DimEdge(spot, "DimBottom", {0, 0}, {1, 0}, {-far, -far}, {far, 0});
    DimEdge(spot, "DimLeft", {0, 0}, {0, 1}, {-far, 0}, {0, 0});
    DimEdge(spot, "DimRight", {1, 0}, {1, 1}, {0, 0}, {far, 0});

    Node* ring = UiNode("Ring", spot);
    auto* ringRect = ring->GetComponent<ui::RectTransform>();
    ringRect->Stretch();
    ringRect->SetOffsetMin({-14, -14});
    ringRect->SetOffsetMax({14, 14});
    auto* ringImage = AddPicture(ring, "Gizmo_Frame");
    ringImage->SetRaycastTarget(false);
    ringImage->SetFillCenter(false);

    Node* press = FillNode(layout.buttonName, spot);
    press->AddComponent<ui::Image>()->SetColor(vel::Color::Clear());
    auto* pressButton = press->AddComponent<ui::Button>();
    pressButton->transition = ui::Button::Transition::None;
    button = pressButton;

    // The hand's place by the spot (the walk-through moves it to keep it on
    // the screen); the picture bobs inside it.
    Node* hand = UiNode("Hand", spot);
    Place(hand, {10, -30}, {128, 128}, {1, 0});
    Node* handPicture = FillNode("HandPicture", hand);
    AddIcon(handPicture, "Hand");
    vel::ui::TweenAnchoredPosition(*handPicture->GetComponent<ui::RectTransform>(), {20, -30}, 0.6f)
        .SetEase(vel::Ease::InOutSine)
        .SetLoops(-1, true)
        .SetUnscaled(true)
        .SetTarget(*handPicture);

    Node* hint = UiNode("Hint", spot);
    Place(hint, {0, 40}, {760, 150}, {0.5f, 1});
    AddPicture(hint, "Panel_Cream");
    Node* text = UiNode("Text", hint);
    Place(text, {0, 0}, {700, 130});
    AddLabel(text, layout.hint, 42, kPlum, ui::TextAnchor::MiddleCenter, true);

    StepTarget target;
    target.path = layout.path;
    target.hole = spot->GetComponent<ui::RectTransform>();
    target.pointer = hint->GetComponent<ui::RectTransform>();
    manager.stepTargets.push_back(std::move(target));
    return step;
}

Node* BuildTutorialManager(Node* parent) {
    Node* root = Node::Create("TutorialManager", parent);
    auto* manager = root->AddComponent<TutorialManager>();
    Node* canvasNode = Node::Create("tutorialCanvas", root);
    canvasNode->SetLayer(vel::Layers::IndexOf("UI"));
    auto* canvas = canvasNode->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 400;  // over every screen and popup of the scenes it walks through
    canvasNode->AddComponent<ui::CanvasScaler>();
    canvasNode->AddComponent<ui::RectTransform>();
    manager->tutorialCanvas = canvasNode;

    vel::Ref<ui::Button>* buttons[] = {&manager->btn_playTutorial,  &manager->btn_gameTutorial1,
                                       &manager->btn_gameTutorial2, &manager->btn_gameTutorial3,
                                       &manager->btn_gameTutorial4, &manager->btn_gameTutorial5,
                                       &manager->btn_gameTutorial6, &manager->btn_collectionTutorial};
    for (int i = 0; i < TutorialManager::kStepCount; ++i)
        manager->listTutorial.emplace_back(BuildStep(*manager, canvasNode, i, *buttons[i]));

    // Skip rides on the shown step's hint (the manager moves it there).
    manager->skipBtn = PillButton(canvasNode, "skipBtn", "Button_White", {0, 0}, {200, 90}, "Skip", {}, kPlum);
    manager->flowerSprite_Q = Asset("Sprites/Flowers/Theme1/Flower_1_Q");
    manager->flowerSprite_Number2 = Asset("Sprites/Flowers/Theme1/Flower_1_Number2");
    return root;
}

}  // namespace

namespace MenuPanels {

void Register() {
    vel::Templates::Register(vel::Template::Make<SettingFrame>(kSettingFrame, BuildSettingFrame));
    vel::Templates::Register(vel::Template::Make<WarningFrame>(kWarningFrame, BuildWarningFrame));
    vel::Templates::Register(vel::Template::Make<RateFrame>(kRateFrame, BuildRateFrame));
    vel::Templates::Register(vel::Template::Make<TutorialFrame>(kTutorialFrame, BuildTutorialFrame));
    vel::Templates::Register(vel::Template::Make<CollectionFrame>(kCollectionFrame, BuildCollectionFrame));
    vel::Templates::Register(vel::Template::Make<TutorialManager>(kTutorialManager, BuildTutorialManager));
}

const vel::Template* SettingFrameTemplate() {
    return vel::Templates::Ensure<SettingFrame>(kSettingFrame, BuildSettingFrame);
}
const vel::Template* WarningFrameTemplate() {
    return vel::Templates::Ensure<WarningFrame>(kWarningFrame, BuildWarningFrame);
}
const vel::Template* RateFrameTemplate() { return vel::Templates::Ensure<RateFrame>(kRateFrame, BuildRateFrame); }
const vel::Template* TutorialFrameTemplate() {
    return vel::Templates::Ensure<TutorialFrame>(kTutorialFrame, BuildTutorialFrame);
}
const vel::Template* TutorialManagerTemplate() {
    return vel::Templates::Ensure<TutorialManager>(kTutorialManager, BuildTutorialManager);
}
const vel::Template* CollectionFrameTemplate() {
    return vel::Templates::Ensure<CollectionFrame>(kCollectionFrame, BuildCollectionFrame);
}

std::vector<const vel::Template*> FrameTemplates() {
    return {SettingFrameTemplate(), WarningFrameTemplate(), RateFrameTemplate(), TutorialFrameTemplate(),
            CollectionFrameTemplate()};
}

Node* BuildPanelHost(std::vector<const vel::Template*> frames, const vel::Template* first) {
    vel::Engine::BuildScope scope;  // the registry's fields are set before it wakes
    const int uiLayer = vel::Layers::IndexOf("UI");
    Node* canvasNode = Node::Create("Canvas");
    canvasNode->SetLayer(uiLayer);
    auto* canvas = canvasNode->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 10;
    canvasNode->AddComponent<ui::CanvasScaler>();
    canvasNode->AddComponent<ui::RectTransform>();

    Node* background = FillNode("Background", canvasNode);
    AddPicture(background, "Pixel", kCream)->SetRaycastTarget(false);

    Node* host = UiNode("FrameManager", canvasNode);
    host->GetComponent<ui::RectTransform>()->Stretch();
    auto* manager = host->AddComponent<FrameManager>();
    manager->lstFrameCollectes = std::move(frames);
    manager->firstFrame = first;
    return canvasNode;
}

void RegisterTestScenes(vel::SceneManager& scenes) {
    // Each starts with the long-lived managers, as a direct start of a game scene does.
    auto panelScene = [&scenes](const char* name, const vel::Template* (*first)()) {
        scenes.Register(name, [first](vel::Scene&) {
            EnsureCoreManagers();
            BuildPanelHost(FrameTemplates(), first ? first() : nullptr);
        });
    };
    panelScene("RateFrameTest", RateFrameTemplate);
    panelScene("CollectionFrameTest", CollectionFrameTemplate);
    panelScene("TutorialFrameTest", TutorialFrameTemplate);
    panelScene("PanelsTest", nullptr);
}

}  // namespace MenuPanels
