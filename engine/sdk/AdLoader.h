#pragma once
// AdLoader: the native-ad add-on's loader for one ad unit, made by
// AdmobSdk::CreateNativeAdLoader. Each LoadAd asks for one native ad.
//
// Its events may arrive on a thread of the SDK's own, not the main thread:
// a handler must not touch the scene; it hands its work over to the main
// thread itself (the game's dispatcher does that).

#include <memory>
#include <string>

#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/NativeAd.h"
#include "engine/sdk/SdkEvent.h"

namespace vel::sdk {

class AdLoader {
  public:
    SdkEvent<std::shared_ptr<NativeAd>> OnNativeAdLoaded;
    SdkEvent<const AdError&> OnAdFailedToLoad;

    virtual ~AdLoader() = default;
    virtual const std::string& adUnitId() const = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
};

}  // namespace vel::sdk
