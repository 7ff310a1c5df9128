#pragma once
// NativeAdDisplayField: one part of a native ad slot (advertiser, body,
// call-to-action, icon, main image). The slot (UINativeAdView) fills each of
// its fields once, in order: OnUpdate(ad) puts the ad's content in, then
// Register(ad) tells the ad which node shows that asset (so taps on it count
// as clicks on the ad).
//
// boxCollider is the field's tap area: SetActive switches it on or off, and
// CalculateBoxColliderSize sizes it to the field's rect (the same rectangle
// in the node's local space, centred on it).

#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/HitBox2D.h"
#include "engine/sdk/NativeAd.h"

class NativeAdDisplayField : public vel::Component {
  public:
    vel::Ref<vel::HitBox2D> boxCollider;

    // Switches the tap area on or off.
    virtual void SetActive(bool active);
    // Registers the field's node(s) with the ad as its asset; logs the outcome.
    virtual void Register(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) = 0;
    // Shows the ad's content in the field.
    virtual void OnUpdate(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) = 0;

    // Sizes boxCollider to this field's rect.
    void CalculateBoxColliderSize();

  protected:
    // Finds the tap area on the field's own node when it is not set.
    void FindCollider();
};
