#pragma once
// CheckConnectInternet: the network watcher, one of the long-lived managers.
// Every frame, while armed (canCheck), it asks the platform's reachability
// (only what the phone reports: no request goes anywhere) and, when there is
// none, pushes ConnectFrame on the current scene's panel registry. The panel
// disarms it while shown and arms it again when it goes.
//
// - First frame: SetCanCheck(true).
// - SetCanCheck(false): disarmed at once; SetCanCheck(true): armed 0.1 s
//   later (unscaled time); a pending arming is dropped by either call.
// - A registry without a ConnectFrame template gets the registered
//   "Frames/ConnectFrame" one, so every scene can show the panel.
// - No platform services: the network counts as reachable.

#include "engine/core/Tween.h"
#include "game/core/Singleton.h"

namespace vel::platform {
enum class Reachability;
}

class CheckConnectInternet : public Singleton<CheckConnectInternet> {
  public:
    static constexpr float kArmDelay = 0.1f;

    bool canCheck = false;
    vel::Tween tween;

    void SetCanCheck(bool cancheck);
    // The platform's answer now (reachable when there is no platform).
    static vel::platform::Reachability Reachability();
    static bool Reachable();

    void OnFirstFrame() override;
    void OnFrame() override;
};
