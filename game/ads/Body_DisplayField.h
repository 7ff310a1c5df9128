#pragma once
// Body_DisplayField: the body text of a native ad slot (see NativeTextDisplayField).

#include "game/ads/NativeTextDisplayField.h"

class Body_DisplayField : public NativeTextDisplayField {
  protected:
    const std::string& Content(const vel::sdk::NativeAd& ad) const override { return ad.GetBodyText(); }
    bool RegisterAsset(vel::sdk::NativeAd& ad, vel::Node* n) const override { return ad.RegisterBodyTextView(n); }
};
