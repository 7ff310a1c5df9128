/*
 * Runs a popup box's life through its node's activation: showing only activates the node, and the
 * enable hook then registers the box, names it and plays its appearance. Closing goes the other
 * way, popping the controller's stack first and then deactivating the node, which fires the
 * one-shot close callback. The stack of open boxes and the list of saved ones live in
 * BoxController, so the box only reports to it.
 */
#include "game/ui/BaseBox.h"

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeName.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Logs.h"
#include "game/ui/BoxController.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UITransition.h"

// isPopup is read here once for the canvas set-up, so it has to be set before creation for the box
// to get its overlay.
void BaseBox::OnCreate() {
    popupCanvas = node().GetComponent<vel::ui::Canvas>();
    if (auto* canvas = popupCanvas.Get(); canvas && isPopup) {
        canvas->SetRenderMode(vel::ui::CanvasRenderMode::ScreenOverlay);
        canvas->SetCamera(vel::Camera::Main());
        canvas->sortingLayerName = "Popup";
    }
    if (auto* panel = mainPanel.Get()) {
        if (auto* own = panel->node().GetComponent<UIAnimation>()) {
            // The panel's own animation replaces the default pop and, like it,
            // must play while the game's time scale is 0.
            for (auto& t : own->transitions)
                if (t) t->unscaled = true;
            panelAnimation_ = own;
            isAnim = false;
        }
    }
    OnAwake();
}

void BaseBox::OnEnable() {
    if (Registers()) {
        if (auto* group = canvasGroupPanel.Get(); group && !isPopup) group->interactable = false;
        if (auto* controller = BoxController::Instance())
            controller->AddNewBackObj(this);
        else
            Logs::LogError("[BaseBox] No BoxController in the scene: " + node().name() + " cannot register.");
    }
    // The id comes before OnStart so that a subclass calling SaveBox there records itself under
    // its own name.
    SetIDPopup();
    DoAppear();
    OnStart();
}

void BaseBox::OnDisable() {
    if (OnCloseBox) {
        // Emptied before the call, so a callback that installs a new OnCloseBox does not have it
        // wiped afterwards.
        auto action = std::move(OnCloseBox);
        OnCloseBox = nullptr;
        action();
    }
}

void BaseBox::SetIDPopup() { iDPopup = vel::DemangledTypeName(typeid(*this)); }

BaseBox* BaseBox::SetupBase(bool isSaveBox, std::function<void()> actionOpenBoxSave) {
    InitBoxSave(isSaveBox, std::move(actionOpenBoxSave));
    return nullptr;
}

void BaseBox::DoAppear() {
    if (isAnim) {
        if (auto* panel = mainPanel.Get()) {
            vel::Node& n = panel->node();
            // A box reopened within the 0.5 s pop would otherwise have two tweens driving the same
            // scale.
            appearTween_.Kill(false);
            n.transform().SetLocalScale({0, 0, 1});
            appearTween_ = vel::TweenScale(n, vel::Vec3::One(), 0.5f).SetEase(vel::Ease::OutBack).SetUnscaled();
        }
        return;
    }
    if (auto* own = panelAnimation_.Get()) own->Play();
}

void BaseBox::Show() { node().SetActive(true); }

void BaseBox::SaveBox() {
    if (!isBoxSave) return;
    if (auto* controller = BoxController::Instance()) controller->AddBoxSave(iDPopup, actionOpenSaveBox);
}

void BaseBox::RemoveSaveBox() {
    if (auto* controller = BoxController::Instance()) controller->RemoveBoxSave(iDPopup);
}

// The stack is popped before DoClose because deactivation runs OnCloseBox: if that callback opens
// another box, a later Remove() would pop the newcomer instead of this one.
void BaseBox::Close() {
    if (Registers())
        if (auto* controller = BoxController::Instance()) controller->Remove();
    DoClose();
}

void BaseBox::CloseToPoint(vel::Vec2 point) {
    if (Registers())
        if (auto* controller = BoxController::Instance()) controller->Remove();
    DoCloseToPoint(point);
}

void BaseBox::DoClose() {
    node().SetActive(false);
    if (auto* group = canvasGroupPanel.Get(); group && !isPopup) group->interactable = true;
}

void BaseBox::DoCloseToPoint(vel::Vec2 /*point*/) { DoClose(); }

void BaseBox::DestroyBox() {
    // Taken before the destroy so the deactivation that follows cannot run it again.
    auto action = std::move(OnCloseBox);
    OnCloseBox = nullptr;
    if (action) action();
    vel::Destroy(&node());
}

void BaseBox::InitBoxSave(bool isSaveBox, std::function<void()> actionOpenBoxSave) {
    isBoxSave = isSaveBox;
    actionOpenSaveBox = std::move(actionOpenBoxSave);
}
