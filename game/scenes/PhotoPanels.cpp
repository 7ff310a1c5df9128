#include "game/scenes/PhotoPanels.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Easing.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/physics/HitBox2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ads/Advertiser_DisplayField.h"
#include "game/ads/AdsTemplates.h"
#include "game/ads/Body_DisplayField.h"
#include "game/ads/Button_DisplayFied.h"
#include "game/ads/Icon_DisplayField.h"
#include "game/ads/UINativeAdView.h"
#include "game/core/ItemStack.h"
#include "game/menus/CollectionController.h"
#include "game/menus/CollectionItem.h"
#include "game/menus/CollectionPack.h"
#include "game/menus/CountDown.h"
#include "game/menus/ItemStackView.h"
#include "game/menus/TextNotify.h"
#include "game/core/AndroidPluginSupport.h"
#include "game/photo/CameraDeviceController.h"
#include "game/photo/CameraSupport.h"
#include "game/photo/CollectionImg.h"
#include "game/photo/GameCameraModController.h"
#include "game/photo/LoadImage.h"
#include "game/photo/SaveImage.h"
#include "game/photo/WinFrame.h"
#include "game/scenes/CoreManagers.h"
#include "game/scenes/LaunchManagers.h"
#include "game/scenes/AdCardKit.h"
#include "game/scenes/MenuPanelsKit.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIScale.h"

namespace PhotoPanels {

using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;
using namespace PanelKit;

namespace {

// The result screen's live picture: the capture target at 70 %.
constexpr Vec2 kPictureSize{756, 1344};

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

namespace {
constexpr vel::Color kBackdrop{1.0f, 0.93f, 0.94f, 1};

// A root canvas of the 1080x1920 reference on the layer "UI".
Node* OverlayCanvas(const std::string& name, Node* parent, const char* sortingLayer, int order) {
    Node* n = Node::Create(name, parent);
    n->SetLayer(vel::Layers::IndexOf("UI"));
    auto* canvas = n->AddComponent<ui::Canvas>();
    canvas->sortingLayerName = sortingLayer;
    canvas->sortingOrder = order;
    n->AddComponent<ui::CanvasScaler>();
    n->AddComponent<ui::RectTransform>();
    return n;
}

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

Node* BuildWinFrame(Node* parent) {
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

Node* BuildCollectionImg(Node* parent) {
    Node* root = UiNode("CollectionImg", parent);
    Place(root, {0, 0}, {420, 747});
    auto* cell = root->AddComponent<CollectionImg>();
    Node* bg = FillNode("imgBg", root);
    cell->imgBg = AddPicture(bg, "Cell");
    for (int i = 0; i < CollectionImg::kBackgrounds; ++i)
        cell->lsImg.push_back(vel::Resources::Load<vel::Sprite>("Sprites/Backgrounds/Background_" + std::to_string(i)));
    // A white print border under the picture, which takes its own size.
    Node* print = UiNode("print", root);
    cell->frame = Place(print, {0, 0}, {288 + 2 * cell->frameMargin, 512 + 2 * cell->frameMargin});
    AddPicture(print, "Panel")->SetRaycastTarget(false);
    Node* picture = UiNode("raw", root);
    Place(picture, {0, 0}, {288, 512});
    auto* raw = picture->AddComponent<ui::RawImage>();
    raw->SetRaycastTarget(false);
    cell->raw = raw;
    return root;
}

// Two cells a row, 420 wide with a 20 gap, centred in the 900-wide list.
Node* BuildCollectionImgRow(Node* parent) {
    Node* root = UiNode("CollectionImgRow", parent);
    Place(root, {0, 0}, {900, 747});
    auto* row = root->AddComponent<CollectionImgRow>();
    for (float x : {-220.f, 220.f})
        if (auto* cell = vel::Instantiate<CollectionImg>(*vel::Templates::Find(kCollectionImg), root)) {
            cell->node().GetComponent<ui::RectTransform>()->SetAnchoredPosition({x, 0});
            row->cells.emplace_back(cell);
        }
    return root;
}

Node* BuildCollectionFrame(Node* parent) {
    Node* root = OverlayCanvas("CollectionFrame", parent, "Popup", 0);
    root->SetActive(false);  // shown by the home screen through Show()
    auto* box = root->AddComponent<LoadImage>();
    box->isPopup = true;
    box->rawImage = vel::Templates::Find(kCollectionImg);
    box->rowPref = vel::Templates::Find(kCollectionImgRow);

    Node* dim = FillNode("Dim", root);
    AddPicture(dim, "Pixel", kDim);

    Node* panel = UiNode("mainPanel", root);
    box->mainPanel = Place(panel, {0, 0}, {960, 1500});
    AddPicture(panel, "Panel_Cream");
    Node* ribbon = UiNode("Header", panel);
    Place(ribbon, {0, -8}, {640, 112}, {0.5f, 1});
    AddPicture(ribbon, "Panel_Header");
    AddLabel(FillNode("Title", ribbon), "Collection", 56, vel::Color::White(), ui::TextAnchor::MiddleCenter, true);
    box->close = RoundButton(panel, "close", "Button_Round_Pink", {-40, -40}, 120, "Close");
    box->close->node().GetComponent<ui::RectTransform>()->SetAnchors({1, 1}, {1, 1});

    Node* view = UiNode("ScrollView", panel);
    Place(view, {0, -40}, {900, 1160});
    AddPicture(view, "Pixel", {1, 1, 1, 0});  // an invisible surface the drag starts on
    auto* scroll = view->AddComponent<ui::ScrollView>();
    Node* content = UiNode("tfSpawm", view);
    scroll->SetContent(content->GetComponent<ui::RectTransform>());
    box->tfSpawm = content;
    // Rows of two cells, 24 apart, only those in view built (they are recycled).
    auto* list = view->AddComponent<ui::RecyclingList>();
    list->spacing = 24;
    list->paddingStart = 12;
    list->paddingEnd = 12;
    box->list = list;
    box->rowHeight = 747;

    UINativeAdView* ad = CompactAdCard(panel, {900, 140});
    Place(&ad->node(), {0, -660}, {900, 140});
    box->native = {vel::Ref<UINativeAdView>(ad)};
    box->uinative = ad;
    return root;
}

Node* BuildTextNotify(Node* parent) {
    Node* root = OverlayCanvas("TextNotify", parent, "Popup", 1000);
    auto* notify = root->AddComponent<TextNotify>();
    Node* holder = UiNode("NoticeHolder", root);
    Place(holder, {0, 960 - 1450}, {640, 112});
    Node* pill = UiNode("Notice", holder);
    notify->panel = Place(pill, {0, 0}, {640, 112});
    AddPicture(pill, "Notice")->SetRaycastTarget(false);
    Node* text = FillNode("txt_Notify", pill);
    notify->txt_Notify = AddLabel(text, "", 44, vel::Color::White(), ui::TextAnchor::MiddleCenter, true);
    return root;
}

Node* BuildCollectionItem(Node* parent) {
    Node* root = UiNode("CollectionItem", parent);
    Place(root, {0, 0}, {96, 96});
    auto* item = root->AddComponent<CollectionItem>();
    item->img = AddPicture(root, "Pixel", vel::Color::White());
    item->img->SetRaycastTarget(false);
    item->img->SetPreserveAspect(true);
    item->timeTarget = 0.6f;
    return root;
}

template <class Manager>
Node* BuildPlain(Node* parent, const char* name) {
    Node* n = Node::Create(name, parent);
    n->AddComponent<Manager>();
    return n;
}

}  // namespace

void Register() {
    vel::Templates::Register(vel::Template::Make<WinFrame>(kWinFrame, BuildWinFrame));
    vel::Templates::Register(vel::Template::Make<CollectionImg>(kCollectionImg, BuildCollectionImg));
    vel::Templates::Register(vel::Template::Make<CollectionImgRow>(kCollectionImgRow, BuildCollectionImgRow));
    vel::Templates::Register(vel::Template::Make<LoadImage>(kCollectionFrame, BuildCollectionFrame));
    vel::Templates::Register(vel::Template::Make<TextNotify>(kTextNotify, BuildTextNotify));
    vel::Templates::Register(vel::Template::Make<CollectionItem>(kCollectionItem, BuildCollectionItem));
    vel::Templates::Register(vel::Template::Make<SaveImage>(
        kSaveImage, [](Node* parent) { return BuildPlain<SaveImage>(parent, "SaveImage"); }));
    vel::Templates::Register(vel::Template::Make<AndroidPluginSupport>(kAndroidPluginSupport, [](Node* parent) {
        return BuildPlain<AndroidPluginSupport>(parent, "AndroidPluginSupport");
    }));
    for (const char* path : {kSaveImage, kTextNotify, kAndroidPluginSupport}) LaunchManagers::Add(path);
}

const vel::Template* WinFrameTemplate() {
    if (!vel::Templates::Find(kWinFrame)) Register();
    return vel::Templates::Find(kWinFrame);
}

const vel::Template* CollectionFrameTemplate() {
    if (!vel::Templates::Find(kCollectionFrame)) Register();
    return vel::Templates::Find(kCollectionFrame);
}

std::vector<const vel::Template*> ManagerTemplates() {
    if (!vel::Templates::Find(kSaveImage)) Register();
    return {vel::Templates::Find(kSaveImage), vel::Templates::Find(kTextNotify),
            vel::Templates::Find(kAndroidPluginSupport)};
}

Stage BuildStage(vel::Camera& mainCamera) {
    Stage out;
    const int uiLayer = vel::Layers::IndexOf("UI");

    // The capture camera sees what the main camera sees, into the target.
    Node* captureNode = Node::Create("CaptureCamera", &mainCamera.node());
    auto* capture = captureNode->AddComponent<vel::Camera>();
    capture->orthographicSize = mainCamera.orthographicSize;
    capture->cullingMask = mainCamera.cullingMask;
    capture->backgroundColor = mainCamera.backgroundColor;
    capture->clearFlags = vel::CameraClearFlags::SolidColor;
    capture->depth = mainCamera.depth - 1;
    auto* support = captureNode->AddComponent<CameraSupport>();
    support->_camera = capture;
    out.captureCamera = capture;
    out.cameraSupport = support;

    // The feed, behind everything the stage draws.
    Node* canvasNode = Node::Create("CameraCanvas");
    canvasNode->SetLayer(uiLayer);
    auto* canvas = canvasNode->AddComponent<ui::Canvas>();
    canvas->SetRenderMode(ui::CanvasRenderMode::ScreenCamera);
    canvas->SetCamera(&mainCamera);
    canvas->planeDistance = 50;
    canvas->sortingLayerName = "BackgroundObj";
    canvas->sortingOrder = -100;
    canvasNode->AddComponent<ui::CanvasScaler>();
    canvasNode->AddComponent<ui::RectTransform>();
    Node* area = FillNode("rectTrans", canvasNode);
    Node* feed = UiNode("rawImage", area);
    Place(feed, {0, 0}, {1920, 1440});
    auto* raw = feed->AddComponent<ui::RawImage>();
    raw->SetRaycastTarget(false);
    feed->SetActive(false);
    out.feedCanvas = canvas;

    Node* deviceNode = Node::Create("CameraDeviceController");
    auto* device = deviceNode->AddComponent<CameraDeviceController>();
    device->cameraGame = &mainCamera;
    device->cameraWin = capture;
    device->canvas = canvas;
    device->rectTrans = area->GetComponent<ui::RectTransform>();
    device->rawImage = raw;
    out.cameraDevice = device;

    out.cameraMode = Node::Create("GameCameraModController")->AddComponent<GameCameraModController>();
    return out;
}

// ---------------------------------------------------------------- test scene

namespace {

void BuildRewardFlightTest(vel::Scene&) {
    EnsureCoreManagers();
    if (!vel::Templates::Find(kCollectionItem)) Register();
    Node* canvasNode = OverlayCanvas("Canvas", nullptr, "Default", 10);
    AddPicture(FillNode("Background", canvasNode), "Pixel", kCream)->SetRaycastTarget(false);

    // The backdrop of GetItem, under the counter the icons fly into.
    Node* dim = FillNode("backGround", canvasNode);
    AddPicture(dim, "Pixel", kDim)->SetRaycastTarget(false);

    Node* counter = UiNode("packItem", canvasNode);
    Place(counter, {-120, -100}, {320, 120}, {1, 1});
    AddPicture(counter, "Panel");
    auto* pack = counter->AddComponent<CollectionPack>();
    pack->soundType = vel::Resources::Load<vel::AudioClip>("Sounds/Click_Item");
    Node* coinIcon = UiNode("icon", counter);
    Place(coinIcon, {-90, 0}, {88, 88});
    auto* view = counter->AddComponent<ItemStackView>();
    view->icon = coinIcon->AddComponent<ui::Image>();
    view->icon->SetPreserveAspect(true);
    Node* amount = UiNode("txt_Amount", counter);
    Place(amount, {40, 0}, {180, 100});
    view->txt_Amount = AddLabel(amount, "0", 48, kPlum);
    view->Show(ItemStack(ItemID::COIN, 0));

    Node* controllerNode = FillNode("CollectionController", canvasNode);
    auto* controller = controllerNode->AddComponent<CollectionController>();
    controller->collecItemPref = vel::Templates::Find(kCollectionItem);
    controller->packItem = counter->GetComponent<ui::RectTransform>();
    controller->coinAmount = counter->GetComponent<ui::RectTransform>();
    controller->posHome = {-120, -100};
    controller->posGame = {-120, -260};
    controller->backGround = dim;
    controller->fRandom = 60;

    Node* countNode = UiNode("txtCount", canvasNode);
    Place(countNode, {0, 300}, {600, 120});
    auto* count = countNode->AddComponent<CountDown>();
    count->txt_Text = AddLabel(countNode, "", 72, kPlum);

    const vel::Ref<CollectionController> flight(controller);
    const vel::Ref<ItemStackView> coins(view);
    const vel::Ref<CountDown> countdown(count);
    auto addCoins = [coins](int n) {
        if (!coins) return;
        ItemStack stack = coins->Model();
        stack.Add(n);
        coins->Show(stack);
    };
    ui::Button* fly = PillButton(canvasNode, "btnFly", "Button_Pink", {0, -200}, {520, 140}, "Fly 5 coins");
    const vel::Ref<ui::Button> flyRef(fly);
    fly->onClick.AddListener([flight, flyRef, addCoins] {
        if (flight && flyRef)
            flight->StartCollection(ItemStack(ItemID::COIN, 5), flyRef->transform().position(),
                                    [addCoins] { addCoins(5); });
    });
    ui::Button* get = PillButton(canvasNode, "btnGetItem", "Button_Mint", {0, -400}, {520, 140}, "Get 12 coins");
    get->onClick.AddListener([flight, addCoins] {
        if (flight) flight->GetItem(ItemStack(ItemID::COIN, 12), [addCoins] { addCoins(12); });
    });
    ui::Button* countBtn = PillButton(canvasNode, "btnCount", "Button_Gold", {0, -600}, {520, 140}, "Count 01:02:05");
    countBtn->onClick.AddListener([countdown] {
        if (countdown) countdown->Show(std::chrono::seconds(3725), nullptr);
    });
}

}  // namespace

void RegisterTestScenes(vel::SceneManager& scenes) { scenes.Register("RewardFlightTest", BuildRewardFlightTest); }

}  // namespace PhotoPanels
