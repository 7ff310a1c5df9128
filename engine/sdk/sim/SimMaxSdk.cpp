/*
 * Simulates interstitial, rewarded and MREC ads on a shared ad screen. Loads, shows and refreshes
 * post jobs on the context's queue; the jobs update the unit's entry and raise the events, so
 * results arrive after the caller's own call. A full-screen unit goes from loading to ready and is
 * used up by a show, while an MREC stays in its map from CreateMRec to DestroyMRec and can be
 * reloaded by a refresh chain. Jobs and screen callbacks watch life_ through a weak pointer,
 * because the shared context may outlive this object.
 */
#include "engine/sdk/sim/SimMaxSdk.h"

#include "engine/core/Log.h"

namespace vel::sdk {

namespace {
constexpr double kInterRevenue = 0.0123;
constexpr double kRewardedRevenue = 0.025;
constexpr double kMrecRevenue = 0.004;
constexpr int kMrecWidthDp = 300, kMrecHeightDp = 250;
}  // namespace

SimMaxSdk::SimMaxSdk(std::shared_ptr<SimAdsContext> context, const SdkKeys& keys)
    : context_(std::move(context)), hasKey_(keys.HasMaxSdkKey()) {}

void SimMaxSdk::InitializeSdk() {
    // The key itself is a secret: only whether one is set is said.
    Log::Info(hasKey_ ? "[SimMax] initialising (SDK key is set)"
                      : "[SimMax] initialising without an SDK key (VELUMBRA_MAX_SDK_KEY is not set)");
    // initialized_ is set before the event, so a handler that asks IsInitialized gets true. The
    // same job runs without a key; hasKey_ changes only the log line.
    context_->queue.Post(context_->options.sdkInitLatency, [this, life = std::weak_ptr<char>(life_)] {
        if (life.expired()) return;
        initialized_ = true;
        OnSdkInitializedEvent.Invoke(MaxSdkConfiguration{true, context_->options.maxCountryCode});
    });
}

MaxAdInfo SimMaxSdk::MakeInfo(const std::string& unit, const char* format, double revenue) {
    MaxAdInfo info;
    info.adUnitIdentifier = unit;
    info.adFormat = format;
    info.networkName = "AppLovin";
    info.creativeIdentifier = "sim-creative-" + std::to_string(context_->NextCreative());
    info.revenue = revenue;
    return info;
}

// --- interstitial and rewarded ----------------------------------------------

void SimMaxSdk::LoadFullScreen(Kind kind, const std::string& unit) {
    // The two kinds have separate maps, so one id can be loaded as both. The lookup below creates
    // the unit's entry on its first load.
    auto& units = kind == Kind::Interstitial ? interstitials_ : rewarded_;
    auto& u = units[unit];
    if (u.loading || u.ready) return;  // MAX keeps one ad per unit
    u.loading = true;
    context_->queue.Post(context_->options.adLoadLatency, [this, kind, unit, life = std::weak_ptr<char>(life_)] {
        if (life.expired()) return;
        auto& units = kind == Kind::Interstitial ? interstitials_ : rewarded_;
        auto& u = units[unit];
        // Cleared before any event, so a handler of a failed load can ask for a new load straight
        // away.
        u.loading = false;
        // The outcome is asked for when the answer is due, not when the load was requested. An
        // error from the context wins over the empty id check.
        auto error = context_->MaxLoadError();
        if (!error && unit.empty()) error = MaxErrorInfo{MaxErrorCode::AdLoadFailed, "Invalid ad unit id"};
        if (error) {
            if (kind == Kind::Interstitial)
                Interstitial.OnAdLoadFailedEvent.Invoke(unit, *error);
            else
                Rewarded.OnAdLoadFailedEvent.Invoke(unit, *error);
            return;
        }
        // ready and info are set before the loaded event, so a handler may show the ad from inside
        // it.
        u.ready = true;
        u.info = kind == Kind::Interstitial ? MakeInfo(unit, "INTER", kInterRevenue)
                                            : MakeInfo(unit, "REWARDED", kRewardedRevenue);
        if (kind == Kind::Interstitial)
            Interstitial.OnAdLoadedEvent.Invoke(unit, u.info);
        else
            Rewarded.OnAdLoadedEvent.Invoke(unit, u.info);
    });
}

void SimMaxSdk::ShowFullScreen(Kind kind, const std::string& unit, const std::string& placement) {
    auto& units = kind == Kind::Interstitial ? interstitials_ : rewarded_;
    auto it = units.find(unit);
    const bool ready = it != units.end() && it->second.ready;
    auto life = std::weak_ptr<char>(life_);
    // Failures are posted as well, so their handlers run after ShowFullScreen has returned, as
    // they do for a successful show.
    auto displayFailed = [this, kind, unit, life](MaxErrorInfo e, MaxAdInfo info) {
        context_->queue.Post(0, [this, kind, unit, life, e, info] {
            if (life.expired()) return;
            if (kind == Kind::Interstitial)
                Interstitial.OnAdDisplayFailedEvent.Invoke(unit, e, info);
            else
                Rewarded.OnAdDisplayFailedEvent.Invoke(unit, e, info);
        });
    };
    if (!ready) {
        MaxAdInfo info;
        info.adUnitIdentifier = unit;
        return displayFailed({MaxErrorCode::FullscreenAdNotReady, "Ad is not ready"}, info);
    }
    // The screen is shared, so an ad opened by another SDK blocks this one too. The unit stays
    // ready and can be shown later.
    if (context_->screen.fullScreenOpen())
        return displayFailed({MaxErrorCode::FullscreenAdAlreadyShowing, "Another ad is showing"}, it->second.info);

    // Used up here and not at close, so the next ad can load while this one is on screen. That
    // load overwrites the entry's info, which is why the callbacks below carry a copy, with the
    // placement added.
    it->second.ready = false;
    MaxAdInfo info = it->second.info;
    info.placement = placement;
    AdScreen::FullScreenRequest request;
    request.network = "AppLovin MAX";
    request.format = kind == Kind::Interstitial ? "Interstitial" : "Rewarded";
    request.creative = context_->NextCreative();
    request.autoClose = context_->options.fullScreenAutoClose;
    // The screen's callbacks run inside this SDK's frame hook; `life` guards the rest.
    request.onClosed = [this, kind, unit, info, life] {
        if (life.expired()) return;
        if (kind == Kind::Interstitial)
            Interstitial.OnAdHiddenEvent.Invoke(unit, info);
        else
            Rewarded.OnAdHiddenEvent.Invoke(unit, info);
    };
    request.onClicked = [this, kind, unit, info, life] {
        if (life.expired()) return;
        if (kind == Kind::Interstitial)
            Interstitial.OnAdClickedEvent.Invoke(unit, info);
        else
            Rewarded.OnAdClickedEvent.Invoke(unit, info);
    };
    if (kind == Kind::Rewarded) {
        // The reward time is kept above zero: an option of 0 becomes 0.001, while 5 stays 5.
        // Interstitials get neither a time nor a reward callback.
        request.rewardAfter = std::max(0.001, context_->options.rewardAfter);
        request.onRewarded = [this, unit, info, life] {
            if (!life.expired()) Rewarded.OnAdReceivedRewardEvent.Invoke(unit, MaxReward{}, info);
        };
    }
    context_->screen.OpenFullScreen(std::move(request), context_->queue.now());
    context_->queue.Post(0, [this, kind, unit, info, life] {
        if (life.expired()) return;
        if (kind == Kind::Interstitial) {
            Interstitial.OnAdDisplayedEvent.Invoke(unit, info);
            Interstitial.OnAdRevenuePaidEvent.Invoke(unit, info);
        } else {
            Rewarded.OnAdDisplayedEvent.Invoke(unit, info);
            Rewarded.OnAdRevenuePaidEvent.Invoke(unit, info);
        }
    });
}

void SimMaxSdk::LoadInterstitial(Unit adUnitId) { LoadFullScreen(Kind::Interstitial, adUnitId); }
void SimMaxSdk::LoadRewardedAd(Unit adUnitId) { LoadFullScreen(Kind::Rewarded, adUnitId); }

// Looks the unit up without adding an entry. The answer is false for an unknown unit, while its
// load is on the way, and again as soon as the ad is shown.
bool SimMaxSdk::IsInterstitialReady(Unit adUnitId) const {
    auto it = interstitials_.find(adUnitId);
    return it != interstitials_.end() && it->second.ready;
}
bool SimMaxSdk::IsRewardedAdReady(Unit adUnitId) const {
    auto it = rewarded_.find(adUnitId);
    return it != rewarded_.end() && it->second.ready;
}

void SimMaxSdk::ShowInterstitial(Unit adUnitId, const std::string& placement, const std::string&) {
    ShowFullScreen(Kind::Interstitial, adUnitId, placement);
}
void SimMaxSdk::ShowRewardedAd(Unit adUnitId, const std::string& placement, const std::string&) {
    ShowFullScreen(Kind::Rewarded, adUnitId, placement);
}

// --- MREC --------------------------------------------------------------------

RectI SimMaxSdk::MRecRect(MaxAdViewPosition position) const {
    const int w = context_->DpToPx(kMrecWidthDp), h = context_->DpToPx(kMrecHeightDp);
    const int W = context_->screen.screenWidth(), H = context_->screen.screenHeight();
    // In pixels, a 900 x 750 box on a 1080 x 1920 screen gives centreX 90, right 180, centreY 585
    // and bottom 1170.
    const int left = 0, centreX = (W - w) / 2, right = W - w;
    const int top = 0, centreY = (H - h) / 2, bottom = H - h;
    switch (position) {
        case MaxAdViewPosition::TopLeft:
            return {left, top, w, h};
        case MaxAdViewPosition::TopCenter:
            return {centreX, top, w, h};
        case MaxAdViewPosition::TopRight:
            return {right, top, w, h};
        case MaxAdViewPosition::Centered:
            return {centreX, centreY, w, h};
        case MaxAdViewPosition::CenterLeft:
            return {left, centreY, w, h};
        case MaxAdViewPosition::CenterRight:
            return {right, centreY, w, h};
        case MaxAdViewPosition::BottomLeft:
            return {left, bottom, w, h};
        case MaxAdViewPosition::BottomCenter:
            return {centreX, bottom, w, h};
        case MaxAdViewPosition::BottomRight:
            return {right, bottom, w, h};
    }
    // Reached only by a value outside the enumerators; bottom centre is also the default position
    // of MRecUnit.
    return {centreX, bottom, w, h};
}

void SimMaxSdk::CreateMRec(Unit adUnitId, MaxAdViewPosition position) {
    if (mrecs_.count(adUnitId)) {
        Log::Warning("[SimMax] an MREC already exists for this ad unit; CreateMRec ignored");
        return;
    }
    auto& m = mrecs_[adUnitId];
    m.position = position;
    const std::string unit = adUnitId;
    m.surface = context_->screen.AddView(AdSurfaceKind::MRec, "AppLovin MAX", "MREC", MRecRect(position),
                                         [this, unit, life = std::weak_ptr<char>(life_)] {
                                             // The unit is looked up at click time because each
                                             // refresh replaces its info; the click then reports
                                             // the ad loaded last.
                                             if (life.expired()) return;
                                             auto it = mrecs_.find(unit);
                                             if (it != mrecs_.end())
                                                 MRec.OnAdClickedEvent.Invoke(unit, it->second.info);
                                         });
    LoadMRec(adUnitId);
}

void SimMaxSdk::LoadMRec(const std::string& unit) {
    auto it = mrecs_.find(unit);
    if (it == mrecs_.end()) return;
    const int serial = ++it->second.serial;
    it->second.loading = true;
    context_->queue.Post(context_->options.adLoadLatency, [this, unit, serial, life = std::weak_ptr<char>(life_)] {
        if (life.expired()) return;
        auto it = mrecs_.find(unit);
        if (it == mrecs_.end() || it->second.serial != serial) return;
        auto& m = it->second;
        m.loading = false;
        // A failure leaves loaded, info and the surface as they were, so an earlier ad stays in
        // the box with its paid state.
        if (auto error = context_->MaxLoadError()) {
            MRec.OnAdLoadFailedEvent.Invoke(unit, *error);
        } else {
            m.loaded = true;
            // Each newly loaded ad can be paid once. An ad that is loaded and replaced while the
            // MREC is hidden is never paid.
            m.paidForCurrent = false;
            m.info = MakeInfo(unit, "MREC", kMrecRevenue);
            context_->screen.SetViewFilled(m.surface, true, context_->NextCreative());
            MRec.OnAdLoadedEvent.Invoke(unit, m.info);
            PayMRecIfShown(unit);
        }
        // A failed load is retried by the refresh too.
        if (m.autoRefresh) ScheduleMRecRefresh(unit);
    });
}

void SimMaxSdk::ScheduleMRecRefresh(const std::string& unit) {
    auto it = mrecs_.find(unit);
    if (it == mrecs_.end()) return;
    // The serial is read, not raised, so that of several waiting timers only one goes on. Say Stop
    // and Start are called while a timer with serial 3 waits: Start posts a second timer with 3.
    // The first to fire loads and raises the serial to 4; the other then finds 4 instead of 3 and
    // ends, leaving one refresh chain.
    const int serial = it->second.serial;
    context_->queue.Post(context_->options.mrecRefreshInterval,
                         [this, unit, serial, life = std::weak_ptr<char>(life_)] {
                             if (life.expired()) return;
                             auto it = mrecs_.find(unit);
                             // Another load since (or refresh stopped): this refresh is stale.
                             if (it != mrecs_.end() && it->second.autoRefresh && it->second.serial == serial)
                                 LoadMRec(unit);
                         });
}

void SimMaxSdk::PayMRecIfShown(const std::string& unit) {
    auto it = mrecs_.find(unit);
    if (it == mrecs_.end()) return;
    auto& m = it->second;
    // Called after each successful load and after each ShowMRec, so whichever meets the last
    // condition triggers the payment. Hiding and showing the same ad again finds paidForCurrent
    // set and pays nothing.
    if (!m.visible || !m.loaded || m.paidForCurrent) return;
    m.paidForCurrent = true;
    MRec.OnAdRevenuePaidEvent.Invoke(unit, m.info);
}

void SimMaxSdk::ShowMRec(Unit adUnitId) {
    auto it = mrecs_.find(adUnitId);
    if (it == mrecs_.end()) {
        Log::Warning("[SimMax] ShowMRec: no MREC was created for this ad unit");
        return;
    }
    it->second.visible = true;
    context_->screen.SetViewVisible(it->second.surface, true);
    const std::string unit = adUnitId;
    // Visibility is checked again when the job runs, so a HideMRec in between holds the payment
    // back until a later ShowMRec.
    context_->queue.Post(0, [this, unit, life = std::weak_ptr<char>(life_)] {
        if (!life.expired()) PayMRecIfShown(unit);
    });
}

void SimMaxSdk::HideMRec(Unit adUnitId) {
    auto it = mrecs_.find(adUnitId);
    if (it == mrecs_.end()) {
        Log::Warning("[SimMax] HideMRec: no MREC was created for this ad unit");
        return;
    }
    it->second.visible = false;
    context_->screen.SetViewVisible(it->second.surface, false);
}

void SimMaxSdk::UpdateMRecPosition(Unit adUnitId, MaxAdViewPosition position) {
    auto it = mrecs_.find(adUnitId);
    if (it == mrecs_.end()) return;
    it->second.position = position;
    context_->screen.SetViewRect(it->second.surface, MRecRect(position));
}

void SimMaxSdk::StartMRecAutoRefresh(Unit adUnitId) {
    auto it = mrecs_.find(adUnitId);
    // A second Start while refresh is on returns here, so it does not add another timer.
    if (it == mrecs_.end() || it->second.autoRefresh) return;
    it->second.autoRefresh = true;
    // A load on its way schedules the refresh when it answers.
    if (!it->second.loading) ScheduleMRecRefresh(adUnitId);
}

void SimMaxSdk::StopMRecAutoRefresh(Unit adUnitId) {
    // A waiting timer stays queued and ends when it finds the flag off. A load already on its way
    // still answers but schedules no refresh.
    if (auto it = mrecs_.find(adUnitId); it != mrecs_.end()) it->second.autoRefresh = false;
}

void SimMaxSdk::SetMRecExtraParameter(Unit adUnitId, const std::string& key, const std::string& value) {
    if (auto it = mrecs_.find(adUnitId); it != mrecs_.end()) it->second.extras[key] = value;
}

void SimMaxSdk::DestroyMRec(Unit adUnitId) {
    auto it = mrecs_.find(adUnitId);
    if (it == mrecs_.end()) return;
    // The surface id lives in the entry, so the view is removed before the entry is erased. Queued
    // jobs that find no entry for the unit return without an event.
    context_->screen.RemoveView(it->second.surface);
    mrecs_.erase(it);
}

const std::map<std::string, std::string>* SimMaxSdk::MRecExtraParameters(Unit adUnitId) const {
    auto it = mrecs_.find(adUnitId);
    // The pointer leads into the unit's entry and is valid only until DestroyMRec erases it.
    // Creating other units does not move it, as std::map keeps its nodes in place.
    return it == mrecs_.end() ? nullptr : &it->second.extras;
}

int SimMaxSdk::MRecSurface(Unit adUnitId) const {
    auto it = mrecs_.find(adUnitId);
    return it == mrecs_.end() ? 0 : it->second.surface;
}

}  // namespace vel::sdk
