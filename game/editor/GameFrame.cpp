#include "game/editor/GameFrame.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/ApplovinInter.h"
#include "game/ads/ApplovinManager.h"
#include "game/ads/UINativeAdView.h"
#include "game/editor/GameController.h"
#include "game/ui/FrameManager.h"
#if __has_include("game/menus/WarningFrame.h")
#include "game/menus/WarningFrame.h"
#define VELUMBRA_HAS_WARNING_FRAME 1
#endif
#if __has_include("game/menus/SettingFrame.h")
#include "game/menus/SettingFrame.h"
#define VELUMBRA_HAS_SETTING_FRAME 1
#endif
#if __has_include("game/photo/WinFrame.h")
#include "game/photo/WinFrame.h"
#define VELUMBRA_HAS_WIN_FRAME 1
#endif
#if __has_include("game/editor/TutorialFrame.h")
#include "game/editor/TutorialFrame.h"
#define VELUMBRA_HAS_TUTORIAL_FRAME 1
#endif
#if __has_include("game/photo/GameCameraModController.h")
#include "game/photo/GameCameraModController.h"
#define VELUMBRA_HAS_CAMERA_MODE 1
#endif

#ifdef VELUMBRA_HAS_CAMERA_MODE
namespace {
// Camera mode, when the scene has it (looked up without the singleton's "not found" log).
GameCameraModController* CameraMode() {
    if (GameCameraModController::HasInstance()) return GameCameraModController::Instance();
    return vel::Engine::Get().FindFirst<GameCameraModController>();
}
}  // namespace
#endif

namespace {
template <class Fn>
void Bind(const vel::Ref<vel::ui::Button>& button, Fn fn) {
    if (button) button->onClick.AddListener(fn);
}
FrameManager* Frames() { return FrameManager::HasInstance() ? FrameManager::Instance() : nullptr; }
}  // namespace

void GameFrame::OnCreate() {
    Bind(homeBtn, [this] { OnHomeBtn(); });
    Bind(settingBtn, [this] { OnSettingBtn(); });
    Bind(cameraBtn, [this] { OnCameraBtn(); });
    Bind(swapCameraBtn, [this] { OnSwapCameraBtn(); });
    Bind(hideTextBoxBtn, [this] { OnHideTextBoxBtn(); });
    Bind(btnTutorial, [this] { OnclickBtnTutorial(); });
    Bind(doneBtn, [this] { OnDoneBtn(); });
#ifdef VELUMBRA_HAS_CAMERA_MODE
    if (auto* mode = CameraMode()) {
        vel::Ref<GameFrame> self = this;
        mode->SetOnCameraModChangeAction([self](bool on) {
            if (self) self->OnCameraModChange(on);
        });
    }
#endif
}

void GameFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (swapCameraBtn) swapCameraBtn->node().SetActive(false);
    if (adView) adView->Show(true);
}

void GameFrame::OnCameraModChange(bool isEnable) {
    if (swapCameraBtn) swapCameraBtn->node().SetActive(isEnable);
}

void GameFrame::AskInterstitial() {
    if (!ApplovinManager::HasInstance()) return;
    if (auto* inter = ApplovinManager::Instance()->ApplovinInter()) inter->ShowInter("");
}

void GameFrame::OnHomeBtn() {
#ifdef VELUMBRA_HAS_WARNING_FRAME
    if (auto* frames = Frames()) frames->Push<WarningFrame>();
#endif
}

void GameFrame::OnSettingBtn() {
    AskInterstitial();
#ifdef VELUMBRA_HAS_SETTING_FRAME
    if (auto* frames = Frames()) frames->Push<SettingFrame>();
#endif
}

void GameFrame::OnCameraBtn() {
#ifdef VELUMBRA_HAS_CAMERA_MODE
    auto* mode = CameraMode();
    if (!mode) return;
    const bool on = mode->HandleCameraBtn();
    if (cameraImg) cameraImg->SetSprite(on ? cameraOff : cameraOn);
#endif
}

void GameFrame::OnSwapCameraBtn() {
#ifdef VELUMBRA_HAS_CAMERA_MODE
    if (auto* mode = CameraMode()) mode->HandleSwapBtn();
#endif
}

void GameFrame::OnHideTextBoxBtn() {
    if (!GameController::HasInstance()) return;
    vel::Node* box = GameController::Instance()->TextBoxCanvas();
    if (!box) return;
    const bool show = !box->activeSelf();
    box->SetActive(show);
    if (hideTextBoxImg) hideTextBoxImg->SetSprite(show ? textBoxOn : textBoxOff);
}

void GameFrame::OnclickBtnTutorial() {
#ifdef VELUMBRA_HAS_TUTORIAL_FRAME
    if (auto* frames = Frames())
        if (auto* tutorial = frames->Push<TutorialFrame>()) tutorial->changeTranform();
#endif
}

void GameFrame::OnDoneBtn() {
    AskInterstitial();
#ifdef VELUMBRA_HAS_WIN_FRAME
    if (auto* frames = Frames()) frames->Push<WinFrame>();
#endif
    Hide();
    if (GameController::HasInstance()) {
        GameController* game = GameController::Instance();
        game->EnableObjectController(false);
        game->moveObjectWin();
    }
}
