/*
 * Starts the Home scene in a single pass, looking up each manager by its Instance and skipping it
 * when null, so a missing one does not hold back the others.
 */
#include "game/scenes/HomeSceneManager.h"

#include "game/ads/AdmobManager.h"
#include "game/core/SoundManager.h"
#include "game/menus/HomeFrame.h"
#include "game/ui/FrameManager.h"

void HomeSceneManager::OnFirstFrame() {
    if (AdmobManager* admob = AdmobManager::Instance()) {
        if (AdmobBanner* banner = admob->AdmobBanner()) banner->ShowBannerView(true, true);
        // LanguageSceneManager sets the same flag, so whichever scene asks first uses up the
        // request.
        if (AdmobAOA* aoa = admob->AdmobAOA(); aoa && !aoa->FinishLoadFirst) {
            aoa->ShowAppOpenAd();
            aoa->FinishLoadFirst = true;
        }
    }
    if (FrameManager* frames = FrameManager::Instance()) frames->Push<HomeFrame>();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(homeMusic, 0.5f, true, 0.5f);
}
