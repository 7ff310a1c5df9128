/*
 * Chains the first-launch screens through callbacks: hiding the chooser calls OnContinentsHidden,
 * which pushes the introduction or, failing that, loads Home. The ad request in OnFirstFrame does
 * not wait for that chain.
 */
#include "game/scenes/LanguageSceneManager.h"

#include "game/ads/AdmobManager.h"
#include "game/ads/FirebaseManager.h"
#include "game/core/Logs.h"
#include "game/launch/SceneLoaderManager.h"
#include "game/editor/TutorialFrame.h"
#include "game/menus/ContinentsFrame.h"
#include "game/ui/FrameManager.h"

void LanguageSceneManager::OnFirstFrame() {
    if (FrameManager* frames = FrameManager::Instance()) {
        // The callbacks run after this method has returned, so they hold a Ref that is tested
        // before use instead of a bare this.
        vel::Ref<LanguageSceneManager> self(this);
        frames->Push<ContinentsFrame>([self](ContinentsFrame* frame) {
            frame->SetActionHide([self](FrameBase* hidden) {
                if (self) self->OnContinentsHidden(hidden);
            });
        });
    }
    if (FirebaseManager::ConfigAds().ShowInterAOAWelcome) {
        AdmobManager* admob = AdmobManager::Instance();
        // A null admob gives a null aoa, so the one test below covers both.
        if (AdmobAOA* aoa = admob ? admob->AdmobAOA() : nullptr; aoa && !aoa->FinishLoadFirst) {
            aoa->ShowAppOpenAd();
            aoa->FinishLoadFirst = true;
        }
    }
}

void LanguageSceneManager::OnContinentsHidden(FrameBase*) {
    FrameManager* frames = FrameManager::Instance();
    // The introduction leads on to "Home"; without it the scene goes there at once.
    if (frames && frames->Push<TutorialFrame>()) return;
    {
        // Reached when there is no FrameManager as well as when Push returns null.
        Logs::LogWarning("LanguageSceneManager - no TutorialFrame; going Home");
        if (SceneLoaderManager* loader = SceneLoaderManager::Instance())
            loader->LoadSceneAsyn(SceneLoaderManager::SCENE_HOME);
    }
}
