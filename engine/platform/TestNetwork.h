#pragma once
// TestNetwork: reachability set by the test (`current`, LocalNetwork at
// first); the override of NetworkReachability still wins over it.

#include "engine/platform/NetworkReachability.h"

namespace vel::platform {

class TestNetwork : public NetworkReachability {
  public:
    Reachability current = Reachability::LocalNetwork;
    int probes = 0;  // how often the real answer was asked for

  protected:
    Reachability Probe() override {
        ++probes;
        return current;
    }
};

}  // namespace vel::platform
