#pragma once
// SingletonSO<T>: one registered instance of a data asset class, loaded from
// the built-in resources on demand.
//
// - Instance(): the registered asset; when none is registered it is loaded
//   with vel::Resources::Load<T> at the path equal to the full class name of T
//   ("Game.AdsConfigSO" → <assets>/Game.AdsConfigSO.json, read by the loader
//   registered for T) and registered. Still none: logs "[SINGLETON] The asset
//   {T} could not be found in resource folder!" and returns null.
// - HasInstance(): true when one is registered; never loads, never logs.
// - Lifetime: the resource cache holds the asset until the engine shuts down,
//   which is how it is kept loaded while nothing else refers to it; the
//   registration is only a weak reference, so it clears itself when the asset
//   is destroyed.
// - OnAssetEnable(): called once when the asset is registered. Empty here.
// Main thread only.

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"

template <class T>
class SingletonSO {
  public:
    virtual ~SingletonSO() = default;

    // The registered asset, loaded on demand; null (logged) when it cannot be found.
    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T> found = instance.lock();
        if (!found) {
            found = vel::Resources::Load<T>(vel::TypeName<T>());
            if (found) {
                instance = found;
                static_cast<SingletonSO<T>*>(found.get())->OnAssetEnable();
            }
        }
        if (!found)
            vel::Log::Error("[SINGLETON] The asset " + vel::TypeName<T>() + " could not be found in resource folder!");
        return found;
    }
    // True when an asset is registered. Never loads.
    static bool HasInstance() { return !instance.expired(); }

  protected:
    // The asset's own set-up when it is registered.
    virtual void OnAssetEnable() {}

  private:
    inline static std::weak_ptr<T> instance;
};
