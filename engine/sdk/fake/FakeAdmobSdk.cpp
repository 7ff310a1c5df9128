/*
 * Records what the game asks of the ad SDK and answers only when the test says so. Each
 * full-screen load is stored with two closures, one building an ad of the right type and one
 * passing an error, and SucceedLoad or FailLoad removes the entry and runs one of them. Ads built
 * this way show themselves through the Presenter, which logs every show for EarnReward and
 * CloseShown to act on.
 */
#include "engine/sdk/fake/FakeAdmobSdk.h"

#include <algorithm>
#include <cmath>

namespace vel::sdk {

// Given to each ad made by SucceedLoad. It writes into the fake's list through a plain reference,
// so it must not be used after the fake is destroyed.
class FakeAdmobSdk::Presenter final : public FullScreenPresenter {
  public:
    explicit Presenter(FakeAdmobSdk& owner) : owner_(owner) {}
    void Present(std::shared_ptr<FullScreenAd> ad, std::function<void(const Reward&)> onReward) override {
        const bool again = ad->wasShown();
        const bool refused = again || owner_.failPresentsWith;
        // Recorded before any failure event fires, so a handler already finds this show in
        // presented(). A repeated show reports AdAlreadyUsed even when failPresentsWith is set.
        owner_.presented_.push_back({ad, std::move(onReward), refused});
        if (again)
            ad->OnAdFullScreenContentFailed.Invoke({AdErrorCode::AdAlreadyUsed, "The ad has already been shown."});
        else if (owner_.failPresentsWith)
            ad->OnAdFullScreenContentFailed.Invoke(*owner_.failPresentsWith);
    }

  private:
    FakeAdmobSdk& owner_;
};

std::shared_ptr<NativeAd> FakeAdLoader::Succeed(NativeAdAssets assets) {
    auto ad = std::make_shared<NativeAd>(unit_, std::move(assets), ResponseInfo{"fake-native", "FakeAdapter"});
    OnNativeAdLoaded.Invoke(ad);
    return ad;
}

FakeAdmobSdk::FakeAdmobSdk() : presenter_(std::make_shared<Presenter>(*this)) {}

void FakeAdmobSdk::Initialize(std::function<void(const InitializationStatus&)> onDone) {
    ++initializeCalls;
    // A second call before completion replaces the waiting callback, and the first one is then not
    // run.
    initDone_ = std::move(onDone);
}

bool FakeAdmobSdk::CompleteInitialization(InitializationStatus status) {
    if (!initDone_) return false;
    if (status.adapterStatusMap.empty())
        status.adapterStatusMap["com.google.android.gms.ads.MobileAds"] = {AdapterStatus::State::Ready, "", 0};
    // Set before the callback, which can therefore already see initialized() return true.
    initialized_ = true;
    // The member is emptied before the call, so a callback that calls Initialize again leaves its
    // new callback pending instead of having it wiped. The explicit null is needed because a
    // moved-from std::function has an unspecified state.
    auto done = std::move(initDone_);
    initDone_ = nullptr;
    done(status);
    return true;
}

template <class Ad>
void FakeAdmobSdk::AddPending(AdFormat format, const std::string& unit, const AdRequest& r, AdLoadCallback<Ad> cb) {
    Pending p;
    p.what = {format, unit, r};
    // Held weakly so that a stored closure does not keep the Presenter alive.
    std::weak_ptr<FullScreenPresenter> presenter = presenter_;
    p.succeed = [cb, unit, presenter]() -> std::shared_ptr<FullScreenAd> {
        auto ad = std::make_shared<Ad>(unit, ResponseInfo{"fake-response", "FakeAdapter"}, presenter);
        if (cb) cb(ad, nullptr);
        return ad;
    };
    p.fail = [cb](const AdError& e) {
        if (cb) cb(nullptr, &e);
    };
    // Both lists grow and shrink together: entry i of pending_ describes entry i of pendingFull_,
    // so an index read from pendingLoads() picks the right closures.
    pendingFull_.push_back(std::move(p));
    pending_.push_back({format, unit, r});
}

void FakeAdmobSdk::LoadInterstitialAd(const std::string& unit, const AdRequest& r, AdLoadCallback<InterstitialAd> cb) {
    AddPending<InterstitialAd>(AdFormat::Interstitial, unit, r, std::move(cb));
}
void FakeAdmobSdk::LoadAppOpenAd(const std::string& unit, const AdRequest& r, AdLoadCallback<AppOpenAd> cb) {
    AddPending<AppOpenAd>(AdFormat::AppOpen, unit, r, std::move(cb));
}
void FakeAdmobSdk::LoadRewardedAd(const std::string& unit, const AdRequest& r, AdLoadCallback<RewardedAd> cb) {
    AddPending<RewardedAd>(AdFormat::Rewarded, unit, r, std::move(cb));
}

std::shared_ptr<FullScreenAd> FakeAdmobSdk::SucceedLoad(size_t index) {
    if (index >= pendingFull_.size()) return nullptr;
    // Moved out and erased before the callback runs, so a callback that loads again appends to
    // lists that already match. Answering index 1 of three moves the old index 2 down to 1.
    auto p = std::move(pendingFull_[index]);
    pendingFull_.erase(pendingFull_.begin() + static_cast<long>(index));
    pending_.erase(pending_.begin() + static_cast<long>(index));
    return p.succeed();
}

bool FakeAdmobSdk::FailLoad(const AdError& error, size_t index) {
    if (index >= pendingFull_.size()) return false;
    auto p = std::move(pendingFull_[index]);
    pendingFull_.erase(pendingFull_.begin() + static_cast<long>(index));
    pending_.erase(pending_.begin() + static_cast<long>(index));
    p.fail(error);
    return true;
}

bool FakeAdmobSdk::EarnReward(Reward reward) {
    // Searches from the newest show, skipping other formats and refused shows. The entry stays, so
    // a reward can be given twice, and true is returned even without a handler.
    for (auto it = presented_.rbegin(); it != presented_.rend(); ++it)
        if (it->ad->format() == AdFormat::Rewarded && !it->refused) {
            if (it->onReward) it->onReward(reward);
            return true;
        }
    return false;
}

bool FakeAdmobSdk::CloseShown() {
    if (presented_.empty()) return false;
    presented_.back().ad->OnAdFullScreenContentClosed.Invoke();
    return true;
}

std::shared_ptr<BannerView> FakeAdmobSdk::CreateBannerView(const std::string& unit, AdSize size, AdPosition position) {
    banners_.push_back(std::make_shared<FakeBannerView>(unit, size, position, 0, 0));
    return banners_.back();
}

std::shared_ptr<BannerView> FakeAdmobSdk::CreateBannerView(const std::string& unit, AdSize size, int xDp, int yDp) {
    banners_.push_back(std::make_shared<FakeBannerView>(unit, size, AdPosition::Custom, xDp, yDp));
    return banners_.back();
}

AdSize FakeAdmobSdk::PortraitAnchoredAdaptiveBannerSize(int widthDp) const {
    const int w = widthDp <= 0 ? screenWidthDp : widthDp;
    // The height is 15% of the width, rounded and held within 50 to 90: 411 gives 62, 300 gives 50
    // and 700 gives 90. A width of zero or less returns FullWidth, with the height taken from
    // screenWidthDp.
    return {widthDp <= 0 ? AdSize::FullWidth : w, std::clamp(static_cast<int>(std::lround(w * 0.15)), 50, 90), true};
}

std::shared_ptr<AdLoader> FakeAdmobSdk::CreateNativeAdLoader(const std::string& unit) {
    // The fake shares ownership, so a test can still reach the loader after the game drops it.
    loaders_.push_back(std::make_shared<FakeAdLoader>(unit));
    return loaders_.back();
}

}  // namespace vel::sdk
