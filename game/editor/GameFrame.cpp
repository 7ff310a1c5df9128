/*
 * Wires the editor screen's buttons to the bouquet, the camera mode and the other screens, and
 * keeps the buttons' look in step with them. OnCreate connects everything; after that, clicks go
 * out to GameController, GameCameraModController or FrameManager, and changes come back through
 * two callbacks that redraw the undo, redo and camera buttons. OnShow redraws the same buttons
 * from the current state. Where one of those three is absent, the action that needs it is skipped.
 */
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
#include "game/menus/WarningFrame.h"
#include "game/menus/SettingFrame.h"
#include "game/photo/WinFrame.h"
#include "game/editor/TutorialFrame.h"
#include "game/photo/GameCameraModController.h"

namespace {
// A button left unset is passed over, so a layout may omit it.
template <class Fn>
void Bind(const vel::Ref<vel::ui::Button>& button, Fn fn) {
    if (button) button->onClick.AddListener(fn);
}
FrameManager* Frames() { return FrameManager::IfPresent(); }
}  // namespace

void GameFrame::OnCreate() {
    // The buttons may outlive the frame: each call goes through a Ref.
    const vel::Ref<GameFrame> self(this);
    // Turns a member function into a click handler that does nothing once the frame is gone.
    auto call = [self](void (GameFrame::*on)()) {
        return [self, on] {
            if (GameFrame* frame = self.Get()) (frame->*on)();
        };
    };
    Bind(homeBtn, call(&GameFrame::OnHomeBtn));
    Bind(settingBtn, call(&GameFrame::OnSettingBtn));
    Bind(cameraBtn, call(&GameFrame::OnCameraBtn));
    Bind(swapCameraBtn, call(&GameFrame::OnSwapCameraBtn));
    Bind(hideTextBoxBtn, call(&GameFrame::OnHideTextBoxBtn));
    Bind(btnTutorial, call(&GameFrame::OnclickBtnTutorial));
    Bind(doneBtn, call(&GameFrame::OnDoneBtn));
    // The controller is looked up at each click rather than captured, so the handler holds no
    // pointer that could go stale.
    Bind(undoBtn, [] {
        if (auto* found = GameController::IfPresent()) found->Undo();
    });
    Bind(redoBtn, [] {
        if (auto* found = GameController::IfPresent()) found->Redo();
    });
    if (GameController::HasInstance()) {
        vel::Ref<GameFrame> self = this;
        // The listener stays in the controller's list after the frame is gone; the Ref check then
        // makes it do nothing.
        GameController::Instance()->onHistoryChanged.push_back([self] {
            if (self) self->RefreshUndoRedo();
        });
    }
    // The callback comes only after a step, undo or redo, so the first look is set here: until
    // editing starts, both buttons are dimmed.
    RefreshUndoRedo();
    if (auto* mode = GameCameraModController::InScene()) {
        vel::Ref<GameFrame> self = this;
        mode->SetOnCameraModChangeAction([self](bool on) {
            if (self) self->OnCameraModChange(on);
        });
    }
}

void GameFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (swapCameraBtn) swapCameraBtn->node().SetActive(false);
    if (auto* mode = GameCameraModController::InScene()) ShowCameraMode(mode->IsCameraMode());
    if (adView) adView->Show(true);
    RefreshUndoRedo();
}

void GameFrame::ShowAvailable(vel::ui::Button* button, bool available) {
    if (!button) return;
    button->SetInteractable(available);
    const float alpha = available ? 1.0f : kDimmedAlpha;
    // Only alpha changes, so the picture keeps its tint; a node without an Image is left alone.
    auto fade = [alpha](vel::Node& n) {
        if (auto* image = n.GetComponent<vel::ui::Image>()) {
            vel::Color c = image->color();
            c.a = alpha;
            image->SetColor(c);
        }
    };
    fade(button->node());
    if (vel::Node* icon = button->node().Find("Icon")) fade(*icon);
}

void GameFrame::RefreshUndoRedo() {
    const GameController* game = GameController::IfPresent();
    // With no controller the test stops at the null pointer and the button is dimmed.
    ShowAvailable(undoBtn.Get(), game && game->CanUndo());
    ShowAvailable(redoBtn.Get(), game && game->CanRedo());
}

void GameFrame::OnCameraModChange(bool isEnable) {
    if (swapCameraBtn) swapCameraBtn->node().SetActive(isEnable);
    ShowCameraMode(isEnable);
}

// The camera button shows what it does next, whoever changed the mode (the
// button itself, or a background pick that ended camera mode).
void GameFrame::ShowCameraMode(bool isCameraMode) {
    if (cameraImg) cameraImg->SetSprite(isCameraMode ? cameraOff : cameraOn);
}

// Callers carry on at once, whether or not an ad could be asked for.
void GameFrame::AskInterstitial() {
    if (!ApplovinManager::HasInstance()) return;
    if (auto* inter = ApplovinManager::Instance()->ApplovinInter()) inter->ShowInter("");
}

void GameFrame::OnHomeBtn() {
    if (auto* frames = Frames()) frames->Push<WarningFrame>();
}

void GameFrame::OnSettingBtn() {
    AskInterstitial();
    if (auto* frames = Frames()) frames->Push<SettingFrame>();
}

void GameFrame::OnCameraBtn() {
    auto* mode = GameCameraModController::InScene();
    if (!mode) return;
    // The returned value is taken as the new mode; the swap button follows OnCameraModChange
    // instead.
    ShowCameraMode(mode->HandleCameraBtn());
}

void GameFrame::OnSwapCameraBtn() {
    if (auto* mode = GameCameraModController::InScene()) mode->HandleSwapBtn();
}

void GameFrame::OnHideTextBoxBtn() {
    if (!GameController::HasInstance()) return;
    vel::Node* box = GameController::Instance()->TextBoxCanvas();
    if (!box) return;
    // Taken before the switch, so it is the new state: a visible box gives false, is hidden, and
    // the button gets textBoxOff.
    const bool show = !box->activeSelf();
    box->SetActive(show);
    if (hideTextBoxImg) hideTextBoxImg->SetSprite(show ? textBoxOn : textBoxOff);
}

void GameFrame::OnclickBtnTutorial() {
    if (auto* frames = Frames())
        if (auto* tutorial = frames->Push<TutorialFrame>([](TutorialFrame* f) { f->asHelp = true; }))
            tutorial->changeTranform();
}

void GameFrame::OnDoneBtn() {
    AskInterstitial();
    if (auto* frames = Frames()) frames->Push<WinFrame>();
    Hide();
    if (GameController::HasInstance()) {
        GameController* game = GameController::Instance();
        // Must come before moveObjectWin: recording stops here, so the move to the final layout
        // becomes neither an undo step nor part of the draft.
        game->FinishEditing();
        game->EnableObjectController(false);
        game->moveObjectWin();
    }
}
