#pragma once
// SimNativeAdLoader: the simulated native-ad add-on's loader. After the load
// latency it answers with a sample native ad (texts, an icon, a main
// picture) or an error — always from the SDK thread, never the main thread,
// so the game must hand the answer over itself. A paid event with a sample
// value follows a delivered ad on the same thread.

#include <memory>

#include "engine/sdk/AdLoader.h"
#include "engine/sdk/sim/SimAdsContext.h"

namespace vel::sdk {

class SimNativeAdLoader final : public AdLoader, public std::enable_shared_from_this<SimNativeAdLoader> {
  public:
    SimNativeAdLoader(std::shared_ptr<SimAdsContext> context, std::string adUnitId)
        : context_(std::move(context)), adUnitId_(std::move(adUnitId)) {}
    const std::string& adUnitId() const override { return adUnitId_; }
    void LoadAd(const AdRequest& request) override;

  private:
    std::weak_ptr<SimAdsContext> context_;
    std::string adUnitId_;
};

}  // namespace vel::sdk
