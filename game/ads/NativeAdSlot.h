#pragma once
// NativeAdSlot: builds the standard native ad slot — a card with the "Ad"
// badge, the icon, the advertiser, the body text, the main picture and the
// call-to-action button — as a UINativeAdView with its display fields, ready
// for a screen's layout.
//
//   UINativeAdView* slot = NativeAdSlot::Create(panel, 2, {1000, 620});
//   slot->Show(true);   // when the screen is shown
//
// The card fills `size` (canvas units), centred on the parent's centre; move
// it with its RectTransform. Node names: the slot "UINativeAdView", its
// content "root", the fields "Icon", "Advertiser", "Body", "ImageOne",
// "CallToAction". The content stays hidden until an ad has arrived.

#include "engine/core/Math.h"

namespace vel {
class Node;
}
class UINativeAdView;

class NativeAdSlot {
  public:
    static constexpr vel::Vec2 kDefaultSize{1000, 620};

    // Builds the slot under `parent` (a UI node) with that slot index.
    static UINativeAdView* Create(vel::Node* parent, int indexNative, vel::Vec2 size = kDefaultSize);
};
