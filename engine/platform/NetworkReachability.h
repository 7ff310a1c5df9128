#pragma once
// NetworkReachability: how the device could reach the internet right now, as
// the phone reports it (no request is sent anywhere to test it).
//
// - reachability(): None, MobileData or LocalNetwork. Cheap enough to ask
//   every frame.
// - SetOverride(on/off/unset): forces the answer (the --network switch and
//   the script lines "network on|off"); unset goes back to the real answer.

#include <optional>

namespace vel::platform {

enum class Reachability { None, MobileData, LocalNetwork };
const char* ToString(Reachability r);

class NetworkReachability {
  public:
    virtual ~NetworkReachability() = default;

    Reachability reachability() {
        if (override_) return *override_ ? Reachability::LocalNetwork : Reachability::None;
        return Probe();
    }
    // true: reachable by local network; false: no network; nullopt: the real answer.
    void SetOverride(std::optional<bool> on) { override_ = on; }
    std::optional<bool> forced() const { return override_; }

  protected:
    // The answer without an override.
    virtual Reachability Probe() = 0;

  private:
    std::optional<bool> override_;
};

}  // namespace vel::platform
