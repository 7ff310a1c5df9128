#pragma once
// PhotoPanels: the photo parts of the game — the capture and camera-mode rig
// of the "Game" stage, the result screen, the collection popup, and the
// long-lived managers of the saved pictures and notices.
//
// Templates (Register() adds them all and puts the three managers on the
// launch list, LaunchManagers::Add):
//   "Frames/WinFrame"                 the result screen (for the Game scene's FrameManager)
//   "UI/CollectionFrame"              the collection popup (LoadImage::Setup builds it)
//   "Cells/CollectionImg"             one cell of the popup
//   "Cells/CollectionImgRow"          one row of the popup's list: two cells
//   "Managers/SaveImage"              the saved picture lists
//   "Managers/TextNotify"             the floating notice, on its own overlay canvas
//   "Managers/AndroidPluginSupport"   the Android plug-in bridge
//
// The Game scene calls, once its main camera exists:
//
//   PhotoPanels::Stage photo = PhotoPanels::BuildStage(*mainCamera);
//   gameController->cameraSupport = photo.cameraSupport;
//   frameManager->lstFrameCollectes.push_back(PhotoPanels::WinFrameTemplate());
//
// BuildStage makes, as scene roots:
//   "CaptureCamera"   a child of the main camera's node with its framing and
//                     culling mask, one depth below it, drawing into the
//                     CameraSupport's render target (also the win camera);
//   "CameraCanvas"    the feed canvas drawn by the main camera behind the
//                     stage (drawing layer "BackgroundObj", order -100), with
//                     the cover area "rectTrans" and the feed "rawImage";
//   "CameraDeviceController", "GameCameraModController".
// Every UI node is on the layer "UI".
//
// Test scene (RegisterTestScenes): "RewardFlightTest" — a coin counter, an
// item stack view, a count down and the reward flight controller, with the
// buttons "btnFly" (5 coins from the centre), "btnGetItem" and "btnCount".

#include <vector>

#include "engine/core/Math.h"
#include "game/scenes/screens/ResultScreen.h"

namespace vel {
class Camera;
class Node;
class SceneManager;
class Template;
}  // namespace vel
namespace vel::ui {
class Canvas;
}
class CameraSupport;
class CameraDeviceController;
class GameCameraModController;

namespace PhotoPanels {

inline constexpr const char* kWinFrame = "Frames/WinFrame";
inline constexpr const char* kCollectionFrame = "UI/CollectionFrame";
inline constexpr const char* kCollectionImg = "Cells/CollectionImg";
inline constexpr const char* kCollectionImgRow = "Cells/CollectionImgRow";
inline constexpr const char* kSaveImage = "Managers/SaveImage";
inline constexpr const char* kTextNotify = "Managers/TextNotify";
inline constexpr const char* kAndroidPluginSupport = "Managers/AndroidPluginSupport";
inline constexpr const char* kCollectionItem = "Cells/CollectionItem";

void Register();
const vel::Template* WinFrameTemplate();
const vel::Template* CollectionFrameTemplate();
// The long-lived managers of this file, in launch order.
std::vector<const vel::Template*> ManagerTemplates();
// The result screen's picture size on a full-screen canvas (ResultScreen.cpp).
using ResultScreen::PictureSizeFor;

struct Stage {
    CameraSupport* cameraSupport = nullptr;
    vel::Camera* captureCamera = nullptr;
    vel::ui::Canvas* feedCanvas = nullptr;
    CameraDeviceController* cameraDevice = nullptr;
    GameCameraModController* cameraMode = nullptr;
};
Stage BuildStage(vel::Camera& mainCamera);

void RegisterTestScenes(vel::SceneManager& scenes);

}  // namespace PhotoPanels
