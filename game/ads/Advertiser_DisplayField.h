#pragma once
// Advertiser_DisplayField: the advertiser text of a native ad slot (see NativeTextDisplayField).

#include "game/ads/NativeTextDisplayField.h"

class Advertiser_DisplayField : public NativeTextDisplayField {
  protected:
    const std::string& Content(const vel::sdk::NativeAd& ad) const override { return ad.GetAdvertiserText(); }
    bool RegisterAsset(vel::sdk::NativeAd& ad, vel::Node* n) const override { return ad.RegisterAdvertiserTextView(n); }
};
