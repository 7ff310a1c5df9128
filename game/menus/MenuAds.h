#pragma once
// MenuAds: the ad requests of the menu panels, through the long-lived ad
// managers. A manager that is not there (a test scene, a launch that has not
// built it yet) turns the request into nothing.
//
//   MenuAds::ShowBanner(false);   // AdmobBanner::ShowBannerView(false, false)
//   MenuAds::ShowMrec(true);      // ApplovinMrec::ShowMRec(true)
//   MenuAds::MaxInterstitial();   // ApplovinInter::ShowInter()
//   MenuAds::AdmobInterstitial("nothing", false);

#include <string>

namespace MenuAds {

// The AdMob bottom banner: shown again (without a new request) or hidden.
void ShowBanner(bool show);
// True while the AdMob bottom banner's view is shown (its band is taken).
bool BannerShown();
// The AppLovin MAX medium rectangle.
void ShowMrec(bool show);
// An AppLovin MAX interstitial with no placement.
void MaxInterstitial();
// An AdMob interstitial for a placement.
void AdmobInterstitial(const std::string& placement, bool obligatory);

}  // namespace MenuAds
