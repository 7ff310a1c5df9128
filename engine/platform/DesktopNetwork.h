#pragma once
// DesktopNetwork: reachability read from the machine's network interfaces.
//
// LocalNetwork when some interface other than loopback is up, running and has
// an IPv4 or IPv6 address (getifaddrs); None otherwise. The interfaces are
// read again at most once every `refreshFrames` engine frames (0: every
// call), since the game asks every frame and listing interfaces is a system
// call with allocations.

#include "engine/platform/NetworkReachability.h"

namespace vel::platform {

class DesktopNetwork : public NetworkReachability {
  public:
    int refreshFrames = 30;

    // Reads the interfaces now.
    static Reachability ReadInterfaces();

  protected:
    Reachability Probe() override;

  private:
    Reachability cached_ = Reachability::None;
    long long probedFrame_ = -1;
    bool probed_ = false;
};

}  // namespace vel::platform
