#pragma once
// AdCreatives: the sample ads of the simulated networks — the pictures drawn
// for full-screen ads, banner strips and MREC boxes, and the texts and
// pictures of native ads, as RGBA Images: the generated pictures "Ads/..."
// (tools/assetgen) scaled to the ad's size, with the texts written on them
// by the runtime's text rasterizer. Every creative is marked "Test Ad" and
// never shows a key or an ad unit id.
//
// `creative` picks one of kSampleCount samples (any int is folded in range).
// One of them has no advertiser and no call-to-action text, as real native
// ads sometimes do.

#include <memory>

#include "engine/render/Image.h"
#include "engine/sdk/NativeAd.h"
#include "engine/sdk/sim/AdScreen.h"

namespace vel::sdk {

class SdkEventQueue;

struct AdCreatives {
    static constexpr int kSampleCount = 5;

    // The picture of a surface at its rectangle's size; a full-screen ad gets
    // its close button (at `closeButton`, screen pixels) and caption drawn in.
    static Image Paint(const AdSurface& surface, RectI closeButton);
    // Texts, a 256×256 icon and a 1200×628 main picture: painted the first
    // time a sample is asked for (per assets folder), a copy of that after.
    static NativeAdAssets SampleNativeAd(int creative);
    // The kept sample itself, shared (what the simulated SDK serves: no copy).
    static std::shared_ptr<const NativeAdAssets> SharedNativeAd(int creative);
    // The same, painted now.
    static NativeAdAssets PaintNativeAd(int creative);
    // Paints every native sample ahead, one a step of `queue` from `after`
    // seconds on, `apart` seconds apart, so no ad served later paints on the
    // main thread (a list scrolling past its ad slots, say).
    static void PaintNativeAdsAhead(SdkEventQueue& queue, double after, double apart);
};

}  // namespace vel::sdk
