#pragma once
// NativeBuilder: the loader of one native ad for one ad unit; owned by
// AdmobNative for the whole run, shared by every slot that uses it.
//
// - LoadAd(): logs "AdmobNative - LoadAd - {ID}" (warning); does nothing
//   while a load is under way; otherwise asks the native add-on for one ad.
// - A loaded ad is kept for the rest of the run (Native()); a failure
//   retries after 2 × retry seconds on the real-time clock, through the
//   main-thread dispatcher; retry restarts from 0 after a success.
// - ReLoad(): drops the ad and loads a new one.
// Threads: the add-on may answer on a thread of its own. Its handlers only
// store the ad (under a lock) and hand the retry to the main thread, so
// Native(), NativeLoading() and retry() are safe on any thread; LoadAd and
// ReLoad are main-thread calls.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Routine.h"
#include "engine/sdk/AdLoader.h"
#include "engine/sdk/NativeAd.h"

class NativeBuilder : public std::enable_shared_from_this<NativeBuilder> {
  public:
    explicit NativeBuilder(std::string id) : ID(std::move(id)) {}
    NativeBuilder(const NativeBuilder&) = delete;
    NativeBuilder& operator=(const NativeBuilder&) = delete;

    const std::string ID;  // the ad unit

    // The loaded ad, or null until the first load has succeeded.
    std::shared_ptr<vel::sdk::NativeAd> Native() const;
    bool NativeLoading() const { return nativeLoading.load(); }
    int retry() const { return retries.load(); }

    void LoadAd();
    void ReLoad();

  private:
    void HandleNativeAdLoaded(std::shared_ptr<vel::sdk::NativeAd> ad);
    void HandleNativeAdFailedToLoad(const vel::sdk::AdError& error);
    static vel::Routine RetryAfter(std::weak_ptr<NativeBuilder> builder, double seconds);

    mutable std::mutex nativeLock;
    std::shared_ptr<vel::sdk::NativeAd> native;
    std::atomic<bool> nativeLoading{false};
    std::atomic<int> retries{0};
    std::shared_ptr<vel::sdk::AdLoader> loader;  // main thread only
};
