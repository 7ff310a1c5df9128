#pragma once
// SimBannerView: a simulated AdMob banner or MREC view — a rectangle of the
// AdScreen that shows a sample creative once an ad has loaded into it.
//
// - LoadAd answers after the context's load latency with its outcome; the
//   newest request wins (an older answer still in flight is dropped).
// - A loaded ad records an impression (and a paid event with a sample value)
//   when it is first visible.
// - A failed load keeps the ad that was there, as the real view does.

#include <memory>

#include "engine/sdk/BannerView.h"
#include "engine/sdk/sim/SimAdsContext.h"

namespace vel::sdk {

class SimBannerView final : public BannerView, public std::enable_shared_from_this<SimBannerView> {
  public:
    // sizeDp is the asked size; position Custom uses xDp, yDp.
    SimBannerView(std::shared_ptr<SimAdsContext> context, std::string adUnitId, AdSize sizeDp, AdPosition position,
                  int xDp, int yDp);
    ~SimBannerView() override;

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void SetPosition(AdPosition position) override;
    void SetPosition(int xDp, int yDp) override;
    float GetHeightInPixels() const override;
    float GetWidthInPixels() const override;
    ResponseInfo GetResponseInfo() const override { return response_; }
    const std::string& adUnitId() const override { return adUnitId_; }
    AdSize size() const override { return size_; }
    bool visible() const override { return visible_; }
    bool destroyed() const override { return destroyed_; }

    // The AdScreen surface of this view; the last request's extras.
    int surfaceId() const { return surface_; }
    const AdRequest& lastRequest() const { return lastRequest_; }

  private:
    RectI Rect() const;
    void Place();
    void RecordImpression();

    std::weak_ptr<SimAdsContext> context_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    int xDp_, yDp_;
    int surface_ = 0;
    bool visible_ = true;
    bool destroyed_ = false;
    bool loaded_ = false;
    bool impressionPending_ = false;
    int requestSerial_ = 0;
    AdRequest lastRequest_;
    ResponseInfo response_;
};

}  // namespace vel::sdk
