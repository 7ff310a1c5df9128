/*
 * Runs a load, store and retry cycle for a native ad: LoadAd starts a request, and its handlers
 * either store the ad under nativeLock or queue RetryAfter, which calls LoadAd again. The
 * nativeLoading flag turns away a request while another is under way.
 */
#include "game/ads/NativeBuilder.h"

#include "engine/sdk/AdmobSdk.h"
#include "game/ads/AdsSupport.h"
#include "game/core/Logs.h"
#include "game/core/MainThreadDispatcher.h"

std::shared_ptr<vel::sdk::NativeAd> NativeBuilder::Native() const {
    std::lock_guard lock(nativeLock);
    return native;
}

void NativeBuilder::LoadAd() {
    Logs::LogWarning("AdmobNative - LoadAd - " + ID);
    if (nativeLoading.load()) return;
    auto* sdk = Ads::AdmobSdk();
    if (!sdk) return;
    loader = sdk->CreateNativeAdLoader(ID);
    if (!loader) return;
    // Weak, as the builder owns the loader and the loader holds these handlers; a shared pointer
    // would form a cycle.
    std::weak_ptr<NativeBuilder> self = weak_from_this();
    loader->OnNativeAdLoaded.Add([self](std::shared_ptr<vel::sdk::NativeAd> ad) {
        if (auto b = self.lock()) b->HandleNativeAdLoaded(std::move(ad));
    });
    loader->OnAdFailedToLoad.Add([self](const vel::sdk::AdError& error) {
        if (auto b = self.lock()) b->HandleNativeAdFailedToLoad(error);
    });
    // Marked before asking: the answer may come on another thread before LoadAd returns.
    nativeLoading = true;
    loader->LoadAd({});
}

void NativeBuilder::ReLoad() {
    {
        std::lock_guard lock(nativeLock);
        // Others may still hold the ad through Native(), so dropping this reference alone need not
        // end it.
        if (native) native->Destroy();
        native.reset();
    }
    LoadAd();
}

void NativeBuilder::HandleNativeAdLoaded(std::shared_ptr<vel::sdk::NativeAd> ad) {
    Logs::LogWarning("AdmobNative - HandleNativeAdLoaded - " + ID);
    if (ad) ad->OnPaidEvent.Add([](const vel::sdk::AdValue&) {});  // native revenue is not reported
    {
        std::lock_guard lock(nativeLock);
        native = std::move(ad);
    }
    retries = 0;
    nativeLoading = false;
}

void NativeBuilder::HandleNativeAdFailedToLoad(const vel::sdk::AdError& error) {
    const int attempt = ++retries;
    Logs::LogWarning("AdmobNative - HandleNativeAdFailedToLoad - " + ID + " - reson:" + error.message);
    // Cleared before the retry is queued, or LoadAd would return at its guard.
    nativeLoading = false;
    // Waits 2 s after the first failure in a row, 4 s after the second, 6 s after the third.
    MainThreadDispatcher::Enqueue(RetryAfter(weak_from_this(), 2.0 * attempt));
}

vel::Routine NativeBuilder::RetryAfter(std::weak_ptr<NativeBuilder> builder, double seconds) {
    co_await vel::WaitRealSeconds{seconds};
    if (auto b = builder.lock()) b->LoadAd();
}
