#pragma once
// Button_DisplayFied: the call-to-action text of a native ad slot (see NativeTextDisplayField).

#include "game/ads/NativeTextDisplayField.h"

class Button_DisplayFied : public NativeTextDisplayField {
  protected:
    const std::string& Content(const vel::sdk::NativeAd& ad) const override { return ad.GetCallToActionText(); }
    bool RegisterAsset(vel::sdk::NativeAd& ad, vel::Node* n) const override { return ad.RegisterCallToActionView(n); }
};
