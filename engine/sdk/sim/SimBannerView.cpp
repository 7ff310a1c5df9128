/*
 * Simulates a banner or MREC ad view: it owns one surface on the shared ad screen, answers load
 * requests through the context's queue and raises its events through RaiseAdmob. A successful load
 * fills the surface and leaves an impression pending, which is recorded at once if the view is
 * visible and otherwise after the next Show. The context is held weakly, so the screen and queue
 * are skipped once it is gone. After Destroy, loads, shows and hides return early.
 */
#include "engine/sdk/sim/SimBannerView.h"

#include "engine/core/Log.h"

namespace vel::sdk {

namespace {
// Sample values in millionths of the currency: 2500 is 0.0025 USD and 4000 is 0.004 USD.
constexpr long long kBannerPaidMicros = 2500;
constexpr long long kMrecPaidMicros = 4000;
}  // namespace

SimBannerView::SimBannerView(std::shared_ptr<SimAdsContext> context, std::string adUnitId, AdSize sizeDp,
                             AdPosition position, int xDp, int yDp)
    : context_(context), adUnitId_(std::move(adUnitId)), size_(sizeDp), position_(position), xDp_(xDp), yDp_(yDp) {
    const bool mrec = size_ == AdSize::MediumRectangle();
    // A view is on screen from its creation, empty until an ad loads.
    surface_ = context->screen.AddView(
        mrec ? AdSurfaceKind::MRec : AdSurfaceKind::Banner, "AdMob", mrec ? "MREC" : "Banner", Rect(), [this] {
            // The callback holds a plain this, so the surface has to be removed before the view
            // dies, by Destroy or the destructor. The raised job takes a shared_ptr to keep the
            // view alive for its handlers.
            if (auto c = context_.lock()) c->RaiseAdmob([self = shared_from_this()] { self->OnAdClicked.Invoke(); });
        });
    context->screen.SetViewVisible(surface_, true);
}

SimBannerView::~SimBannerView() {
    if (auto c = context_.lock(); c && !destroyed_) c->screen.RemoveView(surface_);
}

RectI SimBannerView::Rect() const {
    auto c = context_.lock();
    if (!c) return {};
    const int W = c->screen.screenWidth(), H = c->screen.screenHeight();
    // Full width takes the screen's pixels; other widths are converted from dp. With W = 1080 and
    // w = 900, a centred view starts at x = (1080 - 900) / 2 = 90 and a right-aligned one at 180.
    const int w = size_.width == AdSize::FullWidth ? W : c->DpToPx(size_.width), h = c->DpToPx(size_.height);
    switch (position_) {
        case AdPosition::Top:
            return {(W - w) / 2, 0, w, h};
        case AdPosition::Bottom:
            return {(W - w) / 2, H - h, w, h};
        case AdPosition::TopLeft:
            return {0, 0, w, h};
        case AdPosition::TopRight:
            return {W - w, 0, w, h};
        case AdPosition::BottomLeft:
            return {0, H - h, w, h};
        case AdPosition::BottomRight:
            return {W - w, H - h, w, h};
        case AdPosition::Center:
            return {(W - w) / 2, (H - h) / 2, w, h};
        case AdPosition::Custom:
            return {c->DpToPx(xDp_), c->DpToPx(yDp_), w, h};
    }
    return {};
}

void SimBannerView::Place() {
    if (auto c = context_.lock(); c && !destroyed_) c->screen.SetViewRect(surface_, Rect());
}

void SimBannerView::LoadAd(const AdRequest& request) {
    auto c = context_.lock();
    if (!c || destroyed_) return;
    lastRequest_ = request;
    const int serial = ++requestSerial_;
    // Held weakly, so a queued load does not keep the view alive. After two quick LoadAd calls on
    // a new view, the first job carries serial 1, finds requestSerial_ at 2 and returns.
    c->queue.Post(c->options.adLoadLatency, [weak = weak_from_this(), serial] {
        auto self = weak.lock();
        if (!self || self->destroyed_ || serial != self->requestSerial_) return;
        auto ctx = self->context_.lock();
        if (!ctx) return;
        // An error from the context wins over the empty id check. Both cases return before
        // response_ or the surface is touched.
        if (auto error = ctx->AdmobLoadError(); error || self->adUnitId_.empty()) {
            AdError e = error ? *error : AdError{AdErrorCode::InvalidRequest, "Invalid ad unit id."};
            ctx->RaiseAdmob([self, e] { self->OnBannerAdLoadFailed.Invoke(e); });
            return;
        }
        self->loaded_ = true;
        self->response_ = {"sim-banner-" + std::to_string(ctx->NextResponse()),
                           "com.google.ads.mediation.admob.AdMobAdapter"};
        ctx->screen.SetViewFilled(self->surface_, true, ctx->NextCreative());
        ctx->RaiseAdmob([self] { self->OnBannerAdLoaded.Invoke(); });
        self->impressionPending_ = true;
        if (self->visible_) self->RecordImpression();
    });
}

void SimBannerView::RecordImpression() {
    auto c = context_.lock();
    if (!c || !impressionPending_) return;
    // Cleared before raising, so one loaded ad gives one impression however often the view is
    // hidden and shown.
    impressionPending_ = false;
    const AdValue value{size_ == AdSize::MediumRectangle() ? kMrecPaidMicros : kBannerPaidMicros, "USD",
                        AdValue::Precision::Estimated};
    c->RaiseAdmob([self = shared_from_this(), value] {
        self->OnAdImpressionRecorded.Invoke();
        self->OnAdPaid.Invoke(value);
    });
}

void SimBannerView::Show() {
    auto c = context_.lock();
    if (!c || destroyed_) return;
    visible_ = true;
    c->screen.SetViewVisible(surface_, true);
    if (impressionPending_)
        c->queue.Post(0, [weak = weak_from_this()] {
            // Visibility is checked again because Hide may come before this job runs; the
            // impression then stays pending for the next Show.
            if (auto self = weak.lock(); self && self->visible_ && !self->destroyed_) self->RecordImpression();
        });
}

void SimBannerView::Hide() {
    auto c = context_.lock();
    if (!c || destroyed_) return;
    visible_ = false;
    c->screen.SetViewVisible(surface_, false);
}

void SimBannerView::Destroy() {
    if (destroyed_) return;
    if (auto c = context_.lock()) c->screen.RemoveView(surface_);
    destroyed_ = true;
    visible_ = false;
}

void SimBannerView::SetPosition(AdPosition position) {
    position_ = position;
    Place();
}

void SimBannerView::SetPosition(int xDp, int yDp) {
    position_ = AdPosition::Custom;
    xDp_ = xDp;
    yDp_ = yDp;
    Place();
}

float SimBannerView::GetHeightInPixels() const { return destroyed_ ? 0.f : static_cast<float>(Rect().h); }
float SimBannerView::GetWidthInPixels() const { return destroyed_ ? 0.f : static_cast<float>(Rect().w); }

}  // namespace vel::sdk
