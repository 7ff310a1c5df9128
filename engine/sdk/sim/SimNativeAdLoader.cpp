#include "engine/sdk/sim/SimNativeAdLoader.h"

#include "engine/sdk/sim/AdCreatives.h"

namespace vel::sdk {

namespace {
constexpr long long kNativePaidMicros = 1500;
}

void SimNativeAdLoader::LoadAd(const AdRequest&) {
    auto c = context_.lock();
    if (!c) return;
    c->queue.Post(c->options.adLoadLatency, [weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        auto ctx = self->context_.lock();
        if (!ctx) return;
        if (auto error = ctx->AdmobLoadError(); error || self->adUnitId_.empty()) {
            AdError e = error ? *error : AdError{AdErrorCode::InvalidRequest, "Invalid ad unit id."};
            ctx->RaiseOnSdkThread([self, e] { self->OnAdFailedToLoad.Invoke(e); });
            return;
        }
        // The sample's pictures were painted ahead (or are painted here, on the main
        // thread, the first time); the SDK thread only hands the ad over.
        auto ad = std::make_shared<NativeAd>(self->adUnitId_, AdCreatives::SharedNativeAd(ctx->NextCreative()),
                                             ResponseInfo{"sim-native-" + std::to_string(ctx->NextResponse()),
                                                          "com.google.ads.mediation.admob.AdMobAdapter"});
        ctx->RaiseOnSdkThread([self, ad] {
            self->OnNativeAdLoaded.Invoke(ad);
            ad->OnPaidEvent.Invoke(AdValue{kNativePaidMicros, "USD", AdValue::Precision::Estimated});
        });
    });
}

}  // namespace vel::sdk
