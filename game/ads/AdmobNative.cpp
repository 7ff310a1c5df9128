/*
 * Keeps the loaders of native ads and finds the right one for a screen slot. LoadAd fills the
 * index map ahead of time, and GetNativeAd looks there first, then in the map keyed by node, and
 * creates a loader when both miss.
 */
#include "game/ads/AdmobNative.h"

#include "engine/core/Node.h"
#include "game/ads/AdsSupport.h"
#include "game/ads/FirebaseManager.h"
#include "game/core/Logs.h"

std::string AdmobNative::ID_TIER_1() const { return FirebaseManager::ConfigAds().IDNative; }
std::string AdmobNative::IDNative() const { return useIDTest ? ID_TEST : ID_TIER_1(); }

// Does not test TurnOnNative itself; AdmobManager's load sequence does so before calling. Indices
// that already have a loader are skipped, so a repeated call starts nothing twice.
void AdmobNative::LoadAd() {
    if (Ads::TimeOpenApp() == 1)
        for (int index : lstIndexFirst) {
            if (dicIntBuilder.count(index)) continue;
            Logs::Log("AdmobNative - LoadAd - TimePlayGame - Index:" + std::to_string(index));
            Preload(index);
        }
    for (int index : lstIndex) {
        if (dicIntBuilder.count(index)) continue;
        Logs::Log("AdmobNative - LoadAd - Index:" + std::to_string(index));
        Preload(index);
    }
}

void AdmobNative::Preload(int index) {
    auto builder = std::make_shared<NativeBuilder>(IDNative());
    dicIntBuilder[index] = builder;
    builder->LoadAd();
}

std::shared_ptr<vel::sdk::NativeAd> AdmobNative::GetNativeAd(const vel::Node* obj, int index) {
    if (!FirebaseManager::ConfigAds().TurnOnNative) {
        Logs::LogError("nativeads1");
        return nullptr;
    }
    // Key 0 stands for a missing node, so slots without a node and without a positive index share
    // one loader.
    const uint64_t key = obj ? obj->GetInstanceId().Value() : 0;
    std::shared_ptr<NativeBuilder> builder;
    if (auto it = dicIntBuilder.find(index); it != dicIntBuilder.end())
        builder = it->second;
    else if (auto jt = dicObjBuilder.find(key); jt != dicObjBuilder.end())
        builder = jt->second;
    else {
        builder = std::make_shared<NativeBuilder>(IDNative());
        // Index -1 on a node with id 57 is stored under 57, and the next call for that node finds
        // it there.
        if (index > 0)
            dicIntBuilder[index] = builder;
        else
            dicObjBuilder[key] = builder;
        builder->LoadAd();
    }
    return builder->Native();
}
