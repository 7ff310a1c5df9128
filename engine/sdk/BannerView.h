#pragma once
// BannerView: an AdMob banner or medium-rectangle view, made by
// AdmobSdk::CreateBannerView. The view is a rectangle on screen that shows
// the ads loaded into it; it is visible from creation until Hide.
//
// Events (main thread when the SDK is told so): OnBannerAdLoaded,
// OnBannerAdLoadFailed, OnAdPaid (each impression), OnAdImpressionRecorded,
// OnAdClicked, OnAdFullScreenContentOpened/Closed (a click that opens the
// ad's page over the app).
//
// Sizes are in density-independent pixels (dp) as asked; the pixel
// getters say what the view takes on screen.

#include <string>

#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/SdkEvent.h"

namespace vel::sdk {

class BannerView {
  public:
    SdkEvent<> OnBannerAdLoaded;
    SdkEvent<const AdError&> OnBannerAdLoadFailed;
    SdkEvent<const AdValue&> OnAdPaid;
    SdkEvent<> OnAdImpressionRecorded;
    SdkEvent<> OnAdClicked;
    SdkEvent<> OnAdFullScreenContentOpened;
    SdkEvent<> OnAdFullScreenContentClosed;

    virtual ~BannerView() = default;

    // Requests an ad for the view; the answer comes as OnBannerAdLoaded or OnBannerAdLoadFailed.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes the view off screen for good; later calls do nothing.
    virtual void Destroy() = 0;
    virtual void SetPosition(AdPosition position) = 0;
    // Top-left corner in dp from the screen's top-left.
    virtual void SetPosition(int xDp, int yDp) = 0;
    virtual float GetHeightInPixels() const = 0;
    virtual float GetWidthInPixels() const = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;

    virtual const std::string& adUnitId() const = 0;
    virtual AdSize size() const = 0;
    virtual bool visible() const = 0;
    virtual bool destroyed() const = 0;
};

}  // namespace vel::sdk
