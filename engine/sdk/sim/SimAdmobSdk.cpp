/*
 * Answers AdMob calls from the shared context: loads and initialisation wait in its timed queue,
 * and RaiseAdmob then picks the thread the answer arrives on. Each loaded ad receives a weak
 * reference to the Presenter, which opens it on the ad screen and turns the screen's close, click
 * and reward callbacks into ad events. Banner views and native loaders are built directly on the
 * same context.
 */
#include "engine/sdk/sim/SimAdmobSdk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/sdk/sim/SimBannerView.h"
#include "engine/sdk/sim/SimNativeAdLoader.h"

namespace vel::sdk {

namespace {
// Sample revenue in millionths of the currency unit: 12345 is 0.012345 USD.
long long PaidMicros(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return 12345;
        case AdFormat::AppOpen:
            return 8000;
        case AdFormat::Rewarded:
            return 25000;
    }
    return 0;
}
const char* Label(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::AppOpen:
            return "App Open";
        case AdFormat::Rewarded:
            return "Rewarded";
    }
    return "Interstitial";
}
}  // namespace

// Puts AdMob's full-screen ads on the AdScreen and raises their events.
class SimAdmobSdk::Presenter final : public FullScreenPresenter {
  public:
    explicit Presenter(std::weak_ptr<SimAdsContext> context) : context_(std::move(context)) {}

    // Shows an ad by filling in a request for the ad screen; every outcome reaches the game
    // through RaiseAdmob. If the context is already gone, nothing happens and no event is raised.
    void Present(std::shared_ptr<FullScreenAd> ad, std::function<void(const Reward&)> onReward) override {
        auto c = context_.lock();
        if (!c) return;
        // Failures are queued with zero delay, so Present returns before the failure handler runs.
        // The captured ad stays alive until then.
        auto fail = [c, ad](AdError e) {
            c->queue.Post(0, [c, ad, e] { c->RaiseAdmob([ad, e] { ad->OnAdFullScreenContentFailed.Invoke(e); }); });
        };
        // Tested before the screen, so an ad that was already shown reports AdAlreadyUsed even
        // while another ad is open.
        if (ad->wasShown()) return fail({AdErrorCode::AdAlreadyUsed, "The ad has already been shown."});
        if (c->screen.fullScreenOpen())
            return fail({AdErrorCode::AdNotReady, "Another full-screen ad is already showing."});

        // A shared pointer in these callbacks would let the context keep itself alive through its
        // own screen.
        SimAdsContext* ctx = c.get();  // the screen's callbacks live inside the context
        AdScreen::FullScreenRequest request;
        request.network = "AdMob";
        request.format = Label(ad->format());
        request.creative = ctx->NextCreative();
        request.autoClose = ctx->options.fullScreenAutoClose;
        if (ad->format() == AdFormat::Rewarded) {
            // The ad screen reads rewardAfter 0 as "not a rewarded ad", so a setting of 0 is
            // raised to one millisecond; a setting of 2 stays 2.
            request.rewardAfter = std::max(0.001, ctx->options.rewardAfter);
            // The cast relies on the format test above. The reward is copied now, so the callback
            // does not read the ad again.
            Reward reward = static_cast<RewardedAd&>(*ad).GetRewardItem();
            request.onRewarded = [ctx, onReward, reward] {
                if (onReward) ctx->RaiseAdmob([onReward, reward] { onReward(reward); });
            };
        }
        // Both callbacks hold the ad, so it survives on screen even if the game drops its own
        // reference.
        request.onClicked = [ctx, ad] { ctx->RaiseAdmob([ad] { ad->OnAdClicked.Invoke(); }); };
        request.onClosed = [ctx, ad] { ctx->RaiseAdmob([ad] { ad->OnAdFullScreenContentClosed.Invoke(); }); };
        // The result can be ignored because an open full-screen ad was ruled out above.
        ctx->screen.OpenFullScreen(std::move(request), ctx->queue.now());
        const AdValue value{PaidMicros(ad->format()), "USD", AdValue::Precision::Estimated};
        // One queued job raises all three events, which fixes their order: opened, impression,
        // paid. They come from a later Run, after Present has returned.
        ctx->queue.Post(0, [ctx, ad, value] {
            ctx->RaiseAdmob([ad, value] {
                ad->OnAdFullScreenContentOpened.Invoke();
                ad->OnAdImpressionRecorded.Invoke();
                ad->OnAdPaid.Invoke(value);
            });
        });
    }

  private:
    std::weak_ptr<SimAdsContext> context_;
};

// The presenter must be built from the member context_, since the parameter has been moved from by
// then. This depends on context_ being declared before presenter_.
SimAdmobSdk::SimAdmobSdk(std::shared_ptr<SimAdsContext> context, const SdkKeys& keys)
    : context_(std::move(context)),
      presenter_(std::make_shared<Presenter>(context_)),
      hasAppId_(!keys.admobAppId.empty()) {}

SimAdmobSdk::~SimAdmobSdk() = default;

void SimAdmobSdk::SetRaiseAdEventsOnMainThread(bool onMainThread) { context_->admobEventsOnMainThread = onMainThread; }

void SimAdmobSdk::Initialize(std::function<void(const InitializationStatus&)> onDone) {
    // A repeated call is not turned away: it goes on to queue its own answer, so its onDone is
    // called too.
    if (initializing_ || initialized_) {
        // The SDK starts once; a second call only gets the answer again.
        Log::Warning("[SimAdmob] Initialize called again; the SDK is already started");
    }
    initializing_ = true;
    Log::Info(hasAppId_ ? "[SimAdmob] initialising (application id is set)"
                        : "[SimAdmob] initialising without an application id (VELUMBRA_ADMOB_APP_ID)");
    // The flag is only read for the warning here. RaiseAdmob reads it again for each event, so a
    // later change still takes effect.
    if (!context_->admobEventsOnMainThread)
        Log::Warning(
            "[SimAdmob] ad events will be raised on the SDK thread: call SetRaiseAdEventsOnMainThread(true) "
            "before Initialize to get them on the main thread");
    SimAdsContext* ctx = context_.get();
    // The weak life_ guards the use of `this`. The raw ctx needs no guard, because the queue
    // running this job is a member of that context.
    context_->queue.Post(ctx->options.sdkInitLatency, [this, life = std::weak_ptr<char>(life_), ctx, onDone] {
        if (life.expired()) return;  // the SDK went; its context lives on in views
        // Set before onDone is raised, so initialized() is already true inside the callback on
        // either thread.
        initialized_ = true;
        InitializationStatus status;
        status.adapterStatusMap["com.google.android.gms.ads.MobileAds"] = {AdapterStatus::State::Ready, "", 0};
        status.adapterStatusMap["com.google.ads.mediation.applovin.AppLovinMediationAdapter"] = {
            AdapterStatus::State::Ready, "Simulated adapter.", 118};
        status.adapterStatusMap["com.google.ads.mediation.facebook.FacebookMediationAdapter"] = {
            AdapterStatus::State::NotReady, "Simulated adapter: no account configured.", 4};
        if (onDone) ctx->RaiseAdmob([onDone, status] { onDone(status); });
    });
}

// Common path of the three full-screen formats. After the latency the callback gets either an ad
// and a null error, or a null ad and an error. That error lives inside the queued closure, so a
// receiver must copy it to keep it beyond the call.
template <class Ad>
void SimAdmobSdk::Load(const std::string& adUnitId, AdLoadCallback<Ad> onLoaded) {
    if (!onLoaded) return;
    // Weak, because the job sits in the context's own queue and a strong reference would form a
    // cycle.
    std::weak_ptr<SimAdsContext> weakCtx = context_;
    std::weak_ptr<FullScreenPresenter> presenter = presenter_;
    context_->queue.Post(context_->options.adLoadLatency, [weakCtx, presenter, adUnitId, onLoaded] {
        auto ctx = weakCtx.lock();
        if (!ctx) return;
        // The outcome is read when the answer is due, so switching options.adsOutcome during the
        // latency changes loads already waiting. An outcome error takes precedence over an empty
        // unit id.
        if (auto error = ctx->AdmobLoadError(); error || adUnitId.empty()) {
            AdError e = error ? *error : AdError{AdErrorCode::InvalidRequest, "Invalid ad unit id."};
            ctx->RaiseAdmob([onLoaded, e] { onLoaded(nullptr, &e); });
            return;
        }
        ResponseInfo info{"sim-" + std::to_string(ctx->NextResponse()), "com.google.ads.mediation.admob.AdMobAdapter"};
        auto ad = std::make_shared<Ad>(adUnitId, info, presenter);
        ctx->RaiseAdmob([onLoaded, ad] { onLoaded(ad, nullptr); });
    });
}

void SimAdmobSdk::LoadInterstitialAd(const std::string& adUnitId, const AdRequest&,
                                     AdLoadCallback<InterstitialAd> onLoaded) {
    Load<InterstitialAd>(adUnitId, std::move(onLoaded));
}

void SimAdmobSdk::LoadAppOpenAd(const std::string& adUnitId, const AdRequest&, AdLoadCallback<AppOpenAd> onLoaded) {
    Load<AppOpenAd>(adUnitId, std::move(onLoaded));
}

void SimAdmobSdk::LoadRewardedAd(const std::string& adUnitId, const AdRequest&, AdLoadCallback<RewardedAd> onLoaded) {
    Load<RewardedAd>(adUnitId, std::move(onLoaded));
}

std::shared_ptr<BannerView> SimAdmobSdk::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                          AdPosition position) {
    return std::make_shared<SimBannerView>(context_, adUnitId, size, position, 0, 0);
}

// AdPosition::Custom marks the placement as given by xDp and yDp; the overload above passes zero
// offsets with a named position.
std::shared_ptr<BannerView> SimAdmobSdk::CreateBannerView(const std::string& adUnitId, AdSize size, int xDp, int yDp) {
    return std::make_shared<SimBannerView>(context_, adUnitId, size, AdPosition::Custom, xDp, yDp);
}

// Zero and negative widths count as full width. For example, 360 dp gives a height of 54, 320
// gives 48 raised to 50, and 800 gives 120 cut to 90.
AdSize SimAdmobSdk::PortraitAnchoredAdaptiveBannerSize(int widthDp) const {
    const bool full = widthDp == AdSize::FullWidth || widthDp <= 0;
    const int w = full ? context_->screenWidthDp() : widthDp;
    // Anchored adaptive banners are about 15 % of the width high, within 50..90 dp.
    const int h = std::clamp(static_cast<int>(std::lround(w * 0.15)), 50, 90);
    // Full width stays "full width": the view then spans the screen's pixels exactly.
    return {full ? AdSize::FullWidth : w, h, true};
}

std::shared_ptr<AdLoader> SimAdmobSdk::CreateNativeAdLoader(const std::string& adUnitId) {
    return std::make_shared<SimNativeAdLoader>(context_, adUnitId);
}

void SimAdmobSdk::AppPaused(bool paused) {
    // The notifier always reports on the main thread, where the app's lifecycle arrives.
    notifier_.Raise(paused ? AppState::Background : AppState::Foreground);
}

}  // namespace vel::sdk
