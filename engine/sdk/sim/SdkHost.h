#pragma once
// SdkHost: the simulated SDKs' foothold in the running game, a component on
// a node kept across scene loads ("SdkHost"). It tells the simulated AdMob
// SDK when the application is paused and resumed (its app-state notifier).
// The per-frame work (timed events, the ad screen's pointer and clock) is
// done by SimulatedSdks' Input-phase hook.

#include <functional>

#include "engine/core/Component.h"

namespace vel::sdk {

class SdkHost : public Component {
  public:
    std::function<void(bool paused)> onAppPause;
    void OnAppPause(bool paused) override {
        if (onAppPause) onAppPause(paused);
    }
};

}  // namespace vel::sdk
