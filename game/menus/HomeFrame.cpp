/*
 * Wires the home screen's buttons to its actions and plays the greeting figure at each show. The
 * click listeners bound at creation forward to StartGame, OpenCollection and OpenSetting, while
 * OnShow starts the figure's animation and then reports to showListener. Starting the game and
 * opening the settings both request an interstitial first and go on without waiting for it.
 */
#include "game/menus/HomeFrame.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "game/ads/ApplovinManager.h"
#include "game/launch/SceneLoaderManager.h"
#include "game/menus/SettingFrame.h"
#include "game/ui/FrameManager.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/ui/SpineUIBase.h"

namespace {

void RequestMaxInterstitial() {
    ApplovinManager* max = ApplovinManager::IfPresent();
    if (::ApplovinInter* inter = max ? max->ApplovinInter() : nullptr) inter->ShowInter();
}

}  // namespace

void HomeFrame::OnCreate() {
    // The listeners hold a Ref and test it at each click, so they never call through a frame that
    // is gone.
    vel::Ref<HomeFrame> self(this);
    if (auto* b = btn_Play.Get())
        b->onClick.AddListener([self] {
            if (self) self->StartGame();
        });
    if (auto* b = btn_Collection.Get())
        b->onClick.AddListener([self] {
            if (self) self->OpenCollection();
        });
    if (auto* b = btn_Setting.Get())
        b->onClick.AddListener([self] {
            if (self) self->OpenSetting();
        });
}

void HomeFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (SpineUIBase* figure = spineUI.Get()) {
        // The callback carries its own Ref and a copy of the idle name, so it needs nothing from
        // this frame when the first animation ends.
        vel::Ref<SpineUIBase> ref(figure);
        const std::string idle = str_idle;
        figure->SetAnim(0, str_Apper, false, [ref, idle] {
            if (ref) ref->SetAnim(0, idle, true);
        });
    }
    if (showListener) showListener();
}

void HomeFrame::StartGame() {
    RequestMaxInterstitial();
    if (SceneLoaderManager* loader = SceneLoaderManager::Instance())
        loader->LoadSceneAsyn(SceneLoaderManager::SCENE_GAME);
}

void HomeFrame::OpenCollection() {
    if (collectionOpener) collectionOpener();
}

void HomeFrame::OpenSetting() {
    RequestMaxInterstitial();
    if (FrameManager* frames = FrameManager::Instance()) frames->Push<SettingFrame>();
}
