#pragma once
// AdmobNative: hands out native ads to the slots of the screens
// (UINativeAdView). One NativeBuilder per slot index, so slots with the same
// positive index share one ad; slots with index 0 or less get a loader of
// their own, keyed by the slot's node.
//
// - LoadAd(): preloads lstIndexFirst at the very first launch (TimeOpenApp 1)
//   and lstIndex at every launch, in list order; an index named twice keeps
//   its first loader.
// - GetNativeAd(obj, index): the slot's ad; null while loading, or (logging
//   the error "nativeads1") when ConfigAds.TurnOnNative is off. A slot without
//   a loader gets one, started at once.
// The maps are main-thread only; the builders take the add-on's answers on
// any thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/sdk/NativeAd.h"
#include "game/ads/NativeBuilder.h"

class AdmobNative : public vel::Component {
  public:
    static constexpr const char* ID_TEST = "ca-app-pub-3940256099942544/2247696110";

    bool useIDTest = false;
    std::vector<int> lstIndexFirst;  // preloaded at the first launch only
    std::vector<int> lstIndex;       // preloaded at every launch
    std::map<int, std::shared_ptr<NativeBuilder>> dicIntBuilder;
    std::map<uint64_t, std::shared_ptr<NativeBuilder>> dicObjBuilder;  // by the slot node's instance id

    std::string ID_TIER_1() const;  // ConfigAds.IDNative, read now
    std::string IDNative() const;   // the unit requested

    void LoadAd();
    std::shared_ptr<vel::sdk::NativeAd> GetNativeAd(const vel::Node* obj, int index);

  private:
    void Preload(int index);
};
