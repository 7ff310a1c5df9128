/*
 * Registers the templates of the photo screens, cells and managers under their path constants, and
 * builds the camera rig of the game stage. The template accessors call Register on demand, so a
 * caller may ask for a template without any set-up. BuildStage works apart from the templates: it
 * creates its nodes directly, wires the cameras, feed canvas and controllers to one another, and
 * hands the pointers back in a Stage.
 */
#include "game/scenes/PhotoPanels.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/CollectionItem.h"
#include "game/menus/TextNotify.h"
#include "game/core/AndroidPluginSupport.h"
#include "game/photo/CameraDeviceController.h"
#include "game/photo/CameraSupport.h"
#include "game/photo/CollectionImg.h"
#include "game/photo/GameCameraModController.h"
#include "game/photo/LoadImage.h"
#include "game/photo/SaveImage.h"
#include "game/photo/WinFrame.h"
#include "game/scenes/LaunchManagers.h"
#include "game/scenes/PanelKit.h"
#include "game/scenes/screens/CollectionPopup.h"
#include "game/scenes/screens/Notice.h"
#include "game/scenes/screens/ResultScreen.h"
#include "game/scenes/screens/RewardFlightTestScene.h"

namespace PhotoPanels {

using vel::Node;
namespace ui = vel::ui;
using namespace PanelKit;

namespace {

// For managers with nothing to draw: a bare node with the one component. Manager is the same type
// that Register gives to Template::Make for that path; change both together.
template <class Manager>
Node* BuildPlain(Node* parent, const char* name) {
    Node* n = Node::Create(name, parent);
    n->AddComponent<Manager>();
    return n;
}

}  // namespace

// The popup's builders look up the cell and row by path when they run, so those entries must be in
// place by then; adding the whole set in one call sees to that. The check for an earlier call is
// made by the accessors below, not here.
void Register() {
    vel::Templates::Register(vel::Template::Make<WinFrame>(kWinFrame, ResultScreen::Build));
    vel::Templates::Register(vel::Template::Make<CollectionImg>(kCollectionImg, CollectionPopup::BuildCell));
    vel::Templates::Register(vel::Template::Make<CollectionImgRow>(kCollectionImgRow, CollectionPopup::BuildRow));
    vel::Templates::Register(vel::Template::Make<LoadImage>(kCollectionFrame, CollectionPopup::Build));
    vel::Templates::Register(vel::Template::Make<TextNotify>(kTextNotify, Notice::Build));
    vel::Templates::Register(vel::Template::Make<CollectionItem>(kCollectionItem, RewardFlightTestScene::BuildItem));
    vel::Templates::Register(vel::Template::Make<SaveImage>(
        kSaveImage, [](Node* parent) { return BuildPlain<SaveImage>(parent, "SaveImage"); }));
    vel::Templates::Register(vel::Template::Make<AndroidPluginSupport>(kAndroidPluginSupport, [](Node* parent) {
        return BuildPlain<AndroidPluginSupport>(parent, "AndroidPluginSupport");
    }));
    // The launch list takes these three in the order ManagerTemplates returns them; keep the two
    // in step.
    for (const char* path : {kSaveImage, kTextNotify, kAndroidPluginSupport}) LaunchManagers::Add(path);
}

// One path stands for the whole set: Register adds them all together, so finding this one is taken
// to mean the rest are there.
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

// Needs a main camera that is already set up: its size, mask, colour and depth are copied here
// once, so a later change to them does not reach the capture camera through this code.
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
    // Hidden from the start; this function hands the image to the device controller and does not
    // switch it on.
    feed->SetActive(false);
    out.feedCanvas = canvas;

    Node* deviceNode = Node::Create("CameraDeviceController");
    auto* device = deviceNode->AddComponent<CameraDeviceController>();
    device->cameraGame = &mainCamera;
    // The same camera object that the CameraSupport holds, so a change made through one of them is
    // seen by the other.
    device->cameraWin = capture;
    device->canvas = canvas;
    device->rectTrans = area->GetComponent<ui::RectTransform>();
    device->rawImage = raw;
    out.cameraDevice = device;

    out.cameraMode = Node::Create("GameCameraModController")->AddComponent<GameCameraModController>();
    return out;
}

void RegisterTestScenes(vel::SceneManager& scenes) {
    scenes.Register("RewardFlightTest", RewardFlightTestScene::Build);
}

}  // namespace PhotoPanels
