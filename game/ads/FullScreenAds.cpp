/*
 * Asks the AdMob components first, then the AppLovin MAX ones, and stops at the first that reports
 * a full-screen ad. HasInstance is tested before Instance and each component pointer before its
 * flag, so an absent manager or unset component counts as not showing. The MREC is not consulted.
 */
#include "game/ads/FullScreenAds.h"

#include "game/ads/AdmobManager.h"
#include "game/ads/ApplovinManager.h"

namespace FullScreenAds {

bool AnyShowing() {
    if (AdmobManager::HasInstance()) {
        const AdmobManager* admob = AdmobManager::Instance();
        if (const auto* inter = admob->AdmobInter(); inter && inter->IsShowing) return true;
        if (const auto* reward = admob->AdmobReward(); reward && reward->IsShowing) return true;
        if (const auto* open = admob->AdmobAOA(); open && open->IsShowing) return true;
    }
    if (ApplovinManager::HasInstance()) {
        const ApplovinManager* max = ApplovinManager::Instance();
        if (const auto* inter = max->ApplovinInter(); inter && inter->IsInterShowing()) return true;
        if (const auto* reward = max->ApplovinReward(); reward && reward->IsShowing()) return true;
    }
    return false;
}

}  // namespace FullScreenAds
