#include "game/scenes/GameScene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Easing.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsTemplates.h"
#include "engine/physics/HitBox2D.h"
#include "engine/ui/RawImage.h"
#include "game/ads/Advertiser_DisplayField.h"
#include "game/ads/Body_DisplayField.h"
#include "game/ads/Button_DisplayFied.h"
#include "game/ads/Icon_DisplayField.h"
#include "game/ads/UINativeAdView.h"
#include "game/core/GameSceneManager.h"
#include "game/editor/Constant.h"
#include "game/editor/GameController.h"
#include "game/editor/GameFrame.h"
#include "game/editor/LayerButtons.h"
#include "game/editor/LevelManager.h"
#include "game/editor/ObjectController.h"
#include "game/editor/PointerDownAction.h"
#include "game/editor/TextBoxFit.h"
#include "game/editor/Wrapper.h"
#include "game/scenes/CoreManagers.h"
#include "game/scenes/EditorPanels.h"
#include "game/scenes/MenuPanels.h"
#include "game/scenes/AdCardKit.h"
#include "game/scenes/MenuPanelsKit.h"
#include "game/ui/FrameManager.h"
#include "game/ui/UIAnchorPosition.h"
#include "game/ui/UIAnimation.h"
#include "game/photo/CameraSupport.h"
#include "game/scenes/PhotoPanels.h"

namespace {

using vel::Node;
using vel::Vec2;
using vel::Vec3;
namespace ui = vel::ui;
using namespace PanelKit;

// These paths are used both to register the templates and to find them again, so the two sides
// cannot drift apart.
constexpr const char* kFlowerTemplate = "Stage/Flower";
constexpr const char* kWrapperTemplate = "Stage/Wrapper";
constexpr const char* kGameFrameTemplate = "Frames/GameFrame";

// Stage placement, world units (1 unit = 100 reference px, y up, screen centre at 0).
// The camera's half height on the reference shape; a taller screen sees more
// of the stage above and below (one unit stays 100 canvas units).
constexpr float kCameraSize = 9.6f;
// The stem point of the starting wrapper (y 730 px): its gizmo's lower handles
// (112 canvas units) stay above the native ad card's band (1056-1156).
constexpr Vec3 kWrapperAt{0, 2.3f, 0};
constexpr float kSpawnAbove = 2;  // the spawn point above a wrapper's stem point
// A new flower's stem foot sits this far below the spawn point, down in the cone.
constexpr float kFlowerBelowSpawn = 1.3f;

constexpr vel::Color kStageClear{0.99f, 0.95f, 0.93f, 1};

// The stage's camera shows one world unit as 100 units of the screen's
// canvases: the reference's 19.2 units of height, and more on a screen
// taller than 9:16 (a wider one sees more at the sides), so the bouquet keeps
// its size and shape next to the panels.
float StageCameraSize(const vel::AppSettings& app) {
    const vel::Vec2 screen{float(app.screenWidth), float(app.screenHeight)};
    if (screen.x <= 0 || screen.y <= 0) return kCameraSize;
    return kCameraSize * screen.y / (1920 * ui::CanvasScaler::ExpandFactor(screen));
}

std::shared_ptr<vel::Sprite> Picture(const std::string& path) { return vel::Resources::Load<vel::Sprite>(path); }

// An empty picture leaves the renderer without a sprite, as the templates need: theirs is set
// after instantiation. `order` ranks sprites within the named layer.
Node* SpriteNode(const std::string& name, Node* parent, const std::string& picture, const char* layer, int order) {
    Node* n = Node::Create(name, parent);
    auto* r = n->AddComponent<vel::SpriteRenderer>();
    if (!picture.empty()) r->sprite = Picture(picture);
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return n;
}

// A plain stage object: flowers, bows and pots.
Node* BuildFlower(Node* parent) {
    Node* n = SpriteNode("Flower", parent, "", "Default", 0);
    // The offset is local, so it counts from the spawn point when the flower is made under that
    // node.
    n->transform().SetLocalPosition({0, -kFlowerBelowSpawn, 0});
    auto* object = n->AddComponent<ObjectBase>();
    object->spriteRenderer = n->GetComponent<vel::SpriteRenderer>();
    return n;
}

// A wrapper: the cone in front of the flowers, its back flap behind them.
Node* BuildWrapper(Node* parent) {
    // Two renderers are needed because one renderer belongs to one sorting layer. The flap is a
    // child of the cone, so it moves and scales with it.
    Node* n = SpriteNode("Wrapper", parent, "", Constant::sortingLayer_WrapperAndPot, 0);
    Node* top = SpriteNode("topSpriteRenderer", n, "", "Default", 0);
    auto* wrapper = n->AddComponent<Wrapper>();
    wrapper->spriteRenderer = n->GetComponent<vel::SpriteRenderer>();
    wrapper->topSpriteRenderer = top->GetComponent<vel::SpriteRenderer>();
    return n;
}

// ---------------------------------------------------------------- game screen panel

// A round button of the top bar, `x` from the reference's left edge: those on
// the left half keep their distance from the left corner, the others from the
// right one, so a wider screen spreads the bar to its corners.
ui::Button* TopButton(Node* bar, const std::string& name, const std::string& picture, float x, const char* icon) {
    ui::Button* button = RoundButton(bar, name, picture, {x - 540, 0}, 120, icon);
    Pin(&button->node(), {x < 540 ? 0.f : 1.f, 0.5f});
    return button;
}

// Slides `target` from `from` to `to` (anchored positions).
UIAnchorPosition* Slide(Node* owner, ui::RectTransform* target, Vec2 from, Vec2 to, float duration) {
    // The component sits on the owner and moves another node, so several slides can share the
    // panel's root.
    auto* t = owner->AddComponent<UIAnchorPosition>();
    t->target = target;
    t->from = from;
    t->to = to;
    t->duration = duration;
    // OutQuad starts fast and slows down without running past the end, so the bar and editor stop
    // exactly in place.
    t->ease = vel::Ease::OutQuad;
    return t;
}

// "Bring to front" and "Send to back" at the right end of the object strip
// (the strip's view gives them its last 220 units), for the object whose tab
// is highlighted.
void BuildLayerButtons(Node* editor) {
    Node* strip = editor->FindInDescendants("ObjectStrip");
    Node* view = strip ? strip->FindInDescendants("stripView") : nullptr;
    if (!view) return;
    constexpr float kSize = 96, kGap = 12, kEdge = 16;
    view->GetComponent<ui::RectTransform>()->SetOffsetMax({-(kEdge + 2 * kSize + kGap + kEdge), 0});
    auto* buttons = strip->AddComponent<LayerButtons>();
    const float back = 1080 - kEdge - kSize / 2, front = back - kSize - kGap;
    buttons->bringToFrontBtn =
        RoundButton(strip, "bringToFrontBtn", "Button_Round_Mint", {front - 540, 0}, kSize, "ToFront");
    buttons->sendToBackBtn = RoundButton(strip, "sendToBackBtn", "Button_Round_Mint", {back - 540, 0}, kSize, "ToBack");
    Pin(&buttons->bringToFrontBtn->node(), {1, 0.5f});
    Pin(&buttons->sendToBackBtn->node(), {1, 0.5f});
}

Node* BuildGameFrame(Node* parent) {
    Node* root = FrameRoot("GameFrame", parent);
    auto* frame = root->AddComponent<GameFrame>();

    // Top bar: leave, settings on the left; help, message box, camera and Done on the right.
    Node* bar = UiNode("TopBar", root);
    auto* barRect = bar->GetComponent<ui::RectTransform>();
    barRect->SetAnchors({0, 1}, {1, 1});
    barRect->SetPivot({0.5f, 1});
    barRect->SetSizeDelta({0, 188});
    frame->homeBtn = TopButton(bar, "homeBtn", "Button_Round_Pink", 92, "Home");
    frame->settingBtn = TopButton(bar, "settingBtn", "Button_Round_Lilac", 232, "Settings");
    frame->btnTutorial = TopButton(bar, "btnTutorial", "Button_Round_Mint", 458, "Help");
    frame->hideTextBoxBtn = TopButton(bar, "hideTextBoxBtn", "Button_Round_Mint", 598, "TextBoxOn");
    frame->cameraBtn = TopButton(bar, "cameraBtn", "Button_Round_Mint", 738, "CameraOn");
    frame->doneBtn = PillButton(bar, "doneBtn", "Button_Gold", {928 - 540, 0}, {240, 120}, "Done", "Done");
    Pin(&frame->doneBtn->node(), {1, 0.5f});
    // Shown only in camera mode: at the stage's right edge, under the message box.
    frame->swapCameraBtn =
        RoundButton(bar, "swapCameraBtn", "Button_Round_White", {968 - 540, 94 - 420}, 120, "SwapCamera");
    Pin(&frame->swapCameraBtn->node(), {1, 0.5f});
    if (Node* icon = frame->swapCameraBtn->node().Find("Icon")) icon->GetComponent<ui::Image>()->SetColor(kPlum);
    frame->cameraImg = frame->cameraBtn->node().Find("Icon")->GetComponent<ui::Image>();
    frame->hideTextBoxImg = frame->hideTextBoxBtn->node().Find("Icon")->GetComponent<ui::Image>();
    frame->cameraOn = IconSprite("CameraOn");
    frame->cameraOff = IconSprite("CameraOff");
    frame->textBoxOn = IconSprite("TextBoxOn");
    frame->textBoxOff = IconSprite("TextBoxOff");

    // The native ad card in its own band at the bottom of the stage, 1056-1156,
    // under the starting bouquet's gizmo (nothing shows while there is no ad).
    // Kept at its distance from the bottom edge, as the editor's bands are.
    frame->adView = CompactAdCard(root, {1000, 100}, 12);
    Place(&frame->adView->node(), {0, 1920 - 1106}, {1000, 100}, {0.5f, 0});

    // The editor: object strip, the five tabs, the panel holder.
    Node* editor = FillNode("Editor", root);
    EditorPanels::Build(editor);
    BuildLayerButtons(editor);
    // Undo and redo: the bar has no room left, and under it the message box grows over them, so they
    // stand one above the other at the screen's left edge (x 16-136, y 770-890 and 900-1020: beside the
    // stage, clear of the starting wrapper's gizmo handles, above the ad band at 1056) and rise with the
    // editor.
    frame->undoBtn = RoundButton(editor, "undoBtn", "Button_Round_Mint", {76 - 540, 960 - 830}, 120, "Undo");
    Pin(&frame->undoBtn->node(), {0, 0.5f});
    frame->redoBtn = RoundButton(editor, "redoBtn", "Button_Round_Mint", {76 - 540, 960 - 960}, 120, "Redo");
    Pin(&frame->redoBtn->node(), {0, 0.5f});

    // Show: the bar drops in and the editor rises; hide: the reverse.
    auto* editorRect = editor->GetComponent<ui::RectTransform>();
    auto* showAnim = root->AddComponent<UIAnimation>();
    showAnim->transitions = {Slide(root, editorRect, {0, -800}, {0, 0}, 0.35f),
                             Slide(root, barRect, {0, 200}, {0, 0}, 0.3f)};
    auto* hideAnim = root->AddComponent<UIAnimation>();
    hideAnim->transitions = {Slide(root, editorRect, {0, 0}, {0, -800}, 0.35f),
                             Slide(root, barRect, {0, 0}, {0, 200}, 0.3f)};
    frame->showAnimation = showAnim;
    frame->hideAnimation = hideAnim;
    return root;
}

// One lookup answers for all three, since they are registered together; this keeps a second visit
// to the scene from registering them again.
void RegisterTemplates() {
    if (vel::Templates::Find(kGameFrameTemplate)) return;
    vel::Templates::Register(vel::Template::Make<ObjectBase>(kFlowerTemplate, BuildFlower));
    vel::Templates::Register(vel::Template::Make<Wrapper>(kWrapperTemplate, BuildWrapper));
    vel::Templates::Register(vel::Template::Make<GameFrame>(kGameFrameTemplate, BuildGameFrame));
}

// ---------------------------------------------------------------- the gizmo

ui::Button* GizmoButton(Node* canvas, const std::string& name, const std::string& picture, Vec2 corner) {
    // `corner` is an anchor from 0 to 1, with {0, 1} the top left. The button therefore keeps to
    // its corner when the canvas changes size.
    Node* n = UiNode(name, canvas);
    Place(n, {0, 0}, {112, 112}, corner);
    AddPicture(n, picture);
    auto* button = n->AddComponent<ui::Button>();
    button->transition = ui::Button::Transition::ColorTint;
    return button;
}

// Builds the handles on a world-space canvas, so they live among the stage objects and not on the
// screen. The "Popup" layer decides how they sort against the sprites.
ObjectController* BuildGizmo() {
    const int uiLayer = Constant::uiLayerIndex;
    Node* root = Node::Create("ObjectController");
    root->SetLayer(uiLayer);
    auto* gizmo = root->AddComponent<ObjectController>();

    Node* canvasNode = Node::Create("objectCanvas", root);
    canvasNode->SetLayer(uiLayer);
    canvasNode->AddComponent<ui::RectTransform>();
    auto* canvas = canvasNode->AddComponent<ui::Canvas>();
    canvas->SetRenderMode(ui::CanvasRenderMode::WorldSpace);
    canvas->sortingLayerName = "Popup";
    canvas->sortingOrder = 10;
    gizmo->objectCanvas = canvasNode->GetComponent<ui::RectTransform>();

    // The frame is the drag area: a press inside it grabs the selected object.
    Node* drag = FillNode("dragButton", canvasNode);
    AddPicture(drag, "Gizmo_Frame");
    // Reacts to the press, not to a completed click, because a drag has to begin while the finger
    // is still down. The captured pointer is good for as long as the button is, as both belong to
    // the same root.
    drag->AddComponent<PointerDownAction>()->onPointerDown.AddListener([gizmo] { gizmo->OnDragButtonDown(); });
    auto* dragButton = drag->AddComponent<ui::Button>();
    // No visual change on a press, since the picture is the frame around the object being dragged.
    dragButton->transition = ui::Button::Transition::None;
    gizmo->dragButton = dragButton;

    // These three are handed over as plain buttons, with no click listener added here.
    gizmo->destroyButton = GizmoButton(canvasNode, "destroyButton", "Gizmo_Delete", {0, 1});
    gizmo->flipButton = GizmoButton(canvasNode, "flipButton", "Gizmo_Mirror", {1, 1});
    gizmo->comfirmButton = GizmoButton(canvasNode, "comfirmButton", "Gizmo_Confirm", {0, 0});
    // The fourth corner, bottom right. It is built by hand because turning, like dragging, starts
    // on the press.
    Node* rotate = UiNode("rotateButton", canvasNode);
    Place(rotate, {0, 0}, {112, 112}, {1, 0});
    AddPicture(rotate, "Gizmo_ScaleRotate");
    rotate->AddComponent<PointerDownAction>()->onPointerDown.AddListener([gizmo] { gizmo->OnRotateButtonDown(); });
    gizmo->rotateButton = rotate->AddComponent<ui::Button>();
    return gizmo;
}

// ---------------------------------------------------------------- the scene

void BuildGameScene(vel::Scene&) {
    // Its managers join the launch list, so register before they are built.
    if (!vel::Templates::Find(PhotoPanels::kWinFrame)) PhotoPanels::Register();
    EnsureCoreManagers();
    Constant::RegisterSortingLayers();
    RegisterTemplates();
    const int uiLayer = Constant::uiLayerIndex;

    if (!LevelManager::Instance()) Node::Create("LevelManager")->AddComponent<LevelManager>();

    // Camera and stage.
    Node* camNode = Node::Create("Main Camera");
    camNode->SetTag("MainCamera");
    camNode->transform().SetLocalPosition({0, 0, -10});
    auto* camera = camNode->AddComponent<vel::Camera>();
    camera->orthographicSize = StageCameraSize(vel::Engine::Get().app());
    camera->backgroundColor = kStageClear;

    Node* stage = Node::Create("Stage");
    Node* holder = Node::Create("holderTrans", stage);
    Node* wrapperNode = vel::Instantiate(*vel::Templates::Find(kWrapperTemplate), holder);
    wrapperNode->transform().SetLocalPosition(kWrapperAt);
    auto* startWrapper = wrapperNode->GetComponent<Wrapper>();
    startWrapper->spriteRenderer->sprite = Picture("Sprites/Wrappers/Wrapper_0");
    startWrapper->topSpriteRenderer->sprite = Picture("Sprites/Wrappers/Wrapper_0_Top");
    startWrapper->kind = ObjectType::Wrapper;
    startWrapper->catalogueId = GameController::kStartWrapperId;
    Node* spawn = Node::Create("spawnPos", holder);
    spawn->transform().SetLocalPosition({kWrapperAt.x, kWrapperAt.y + kSpawnAbove, 0});

    // The stage's UI: the message box, drawn by the main camera (so it is in the picture).
    Node* playNode = Node::Create("gameplayCanvas");
    playNode->SetLayer(uiLayer);
    playNode->AddComponent<ui::RectTransform>();
    auto* playCanvas = playNode->AddComponent<ui::Canvas>();
    playCanvas->SetRenderMode(ui::CanvasRenderMode::ScreenCamera);
    playCanvas->SetCamera(camera);
    playCanvas->planeDistance = 5;
    playCanvas->sortingLayerName = "Popup";
    playNode->AddComponent<ui::CanvasScaler>();
    Node* boxHolder = FillNode("textBoxCanvas", playNode);
    Node* box = UiNode("rectName", boxHolder);
    auto* boxRect = Place(box, {0, -200}, {900, 150}, {0.5f, 1});
    boxRect->SetPivot({0.5f, 1});
    AddPicture(box, "TextBox");  // in front of the stage: touches on it select nothing
    Node* label = UiNode("textBox", box);
    auto* labelRect = label->GetComponent<ui::RectTransform>();
    labelRect->Stretch();
    labelRect->SetOffsetMin({36, 16});
    labelRect->SetOffsetMax({-36, -16});
    auto* text = AddLabel(label, "", 72, kPlum, ui::TextAnchor::MiddleCenter, true);
    text->SetIncremental(true);  // typed a key at a time: only the last lines change
    auto* fit = box->AddComponent<TextBoxFit>();
    fit->box = boxRect;
    fit->label = text;
    Node* move = UiNode("recMove", playNode);
    // Low enough that the bouquet above it sits in the middle of the picture.
    auto* moveRect = Place(move, {0, -1300}, {900, 150}, {0.5f, 1});
    moveRect->SetPivot({0.5f, 1});

    ObjectController* gizmo = BuildGizmo();

    // The bouquet's owner, made before the panels so the object strip finds it when it starts.
    Node* controllerNode = Node::Create("GameController");
    auto* game = controllerNode->AddComponent<GameController>();
    game->cameraMain = camera;
    game->gameplayCanvas = playCanvas;
    game->objectController = gizmo;
    game->textBoxCanvas = boxHolder;
    game->textBox = text;
    game->holderTrans = holder;
    game->spawnPos = spawn;
    game->objectPrefab = vel::Templates::Find(kFlowerTemplate);
    game->wrapperPrefab = vel::Templates::Find(kWrapperTemplate);
    game->currentWrapperObj = startWrapper;
    game->defaultBGSprite = Picture("Sprites/Backgrounds/Background_0");
    game->iconDefaultWrapper = Picture("Sprites/Icons/Wrappers/Wrapper_0_Strip");
    game->defaultFlowerSprite = Picture("Sprites/Flowers/Theme1/Flower_1_Q");
    game->rectName = boxRect;
    game->recMove = moveRect;

    // Screen panels.
    Node* canvasNode = Node::Create("Canvas");
    canvasNode->SetLayer(uiLayer);
    canvasNode->AddComponent<ui::RectTransform>();
    canvasNode->AddComponent<ui::Canvas>()->sortingOrder = 10;
    canvasNode->AddComponent<ui::CanvasScaler>();
    Node* framesNode = FillNode("FrameManager", canvasNode);
    auto* frames = framesNode->AddComponent<FrameManager>();
    const vel::Template* gameFrame = vel::Templates::Find(kGameFrameTemplate);
    frames->firstFrame = gameFrame;
    frames->lstFrameCollectes.push_back(gameFrame);
    for (const vel::Template* t : EditorPanels::PanelTemplates()) frames->lstFrameCollectes.push_back(t);
    for (const vel::Template* t : MenuPanels::FrameTemplates()) frames->lstFrameCollectes.push_back(t);

    PhotoPanels::Stage photo = PhotoPanels::BuildStage(*camera);
    game->cameraSupport = photo.cameraSupport;
    frames->lstFrameCollectes.push_back(PhotoPanels::WinFrameTemplate());

    Node* sceneManagerNode = Node::Create("GameSceneManager");
    auto* sceneManager = sceneManagerNode->AddComponent<GameSceneManager>();
    for (const char* clip : {"Music/Game_1", "Music/Game_2", "Music/Game_3"})
        if (auto c = vel::Resources::Load<vel::AudioClip>(clip)) sceneManager->listGameMusic.push_back(c);
}

}  // namespace

// The one function here that is visible outside; it stores the builder under the scene's name and
// builds nothing yet.
void RegisterGameScene(vel::SceneManager& scenes) { scenes.Register(kGameSceneName, BuildGameScene); }
