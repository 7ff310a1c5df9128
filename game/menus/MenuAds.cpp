/*
 * Forwards the menu panels' ad requests to the AdMob and MAX managers. Each call looks up the
 * manager afresh, then its ad component, and gives up silently when either is missing; no state is
 * kept here.
 */
#include "game/menus/MenuAds.h"

#include "game/ads/AdmobBanner.h"
#include "game/ads/AdmobInter.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/ApplovinInter.h"
#include "game/ads/ApplovinManager.h"
#include "game/ads/ApplovinMrec.h"

namespace MenuAds {

namespace {
AdmobManager* Admob() { return AdmobManager::IfPresent(); }
ApplovinManager* Max() { return ApplovinManager::IfPresent(); }
}  // namespace

void ShowBanner(bool show) {
    if (auto* admob = Admob())
        if (auto* banner = admob->AdmobBanner()) banner->ShowBannerView(show, false);
}

bool BannerShown() {
    auto* admob = Admob();
    auto* banner = admob ? admob->AdmobBanner() : nullptr;
    const auto& view = banner ? banner->bannerView() : nullptr;
    // Having a view is not enough: it must be neither destroyed nor hidden. A missing manager or
    // banner leaves the view null and gives false.
    return view && !view->destroyed() && view->visible();
}

void ShowMrec(bool show) {
    if (auto* max = Max())
        if (auto* mrec = max->ApplovinMrec()) mrec->ShowMRec(show);
}

void MaxInterstitial() {
    if (auto* max = Max())
        if (auto* inter = max->ApplovinInter()) inter->ShowInter();
}

void AdmobInterstitial(const std::string& placement, bool obligatory) {
    if (auto* admob = Admob())
        if (auto* inter = admob->AdmobInter()) inter->ShowInterstitialAd(placement, obligatory);
}

}  // namespace MenuAds
