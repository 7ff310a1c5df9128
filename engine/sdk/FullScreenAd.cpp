#include "engine/sdk/FullScreenAd.h"

#include "engine/core/Log.h"

namespace vel::sdk {

bool FullScreenAd::CanShowAd() const { return !shown_ && !destroyed_ && !presenter_.expired(); }

void FullScreenAd::Destroy() {
    destroyed_ = true;
    OnAdPaid.Clear();
    OnAdImpressionRecorded.Clear();
    OnAdClicked.Clear();
    OnAdFullScreenContentOpened.Clear();
    OnAdFullScreenContentClosed.Clear();
    OnAdFullScreenContentFailed.Clear();
}

void FullScreenAd::ShowWith(std::function<void(const Reward&)> onReward) {
    if (destroyed_) {
        Log::Warning("[AdmobSdk] Show called on a destroyed ad; ignored");
        return;
    }
    auto presenter = presenter_.lock();
    if (!presenter) {
        Log::Warning("[AdmobSdk] Show called after the SDK was shut down; ignored");
        return;
    }
    // The presenter reads wasShown() to refuse a second show with a failure
    // event, so the flag is set only after it has looked.
    auto self = shared_from_this();
    presenter->Present(self, std::move(onReward));
    shown_ = true;
}

}  // namespace vel::sdk
