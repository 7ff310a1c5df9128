#pragma once
// FullScreenAds: whether a full-screen ad of either network covers the game
// now — the AdMob interstitial, rewarded or app-open ad, the AppLovin MAX
// interstitial or rewarded ad. Read from the ad components' own "showing"
// flags (set when they ask their SDK to show, cleared when the ad closes or
// fails to open); false without the ad managers. Cheap: a few flag reads.
//
//   if (FullScreenAds::AnyShowing()) return;  // no app-open ad over another ad

namespace FullScreenAds {

bool AnyShowing();

}  // namespace FullScreenAds
