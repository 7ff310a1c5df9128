#pragma once
// SimulationHooks: where the platform layers plug in what scripts switch at
// run time. Attach one as an engine service and fill the calls it supports;
// the script runner logs and carries on for calls left empty.
//
//   auto& hooks = engine.SetService(std::make_unique<SimulationHooks>());
//   hooks.setNetworkReachable = [&](bool on) { network.SetReachable(on); };

#include <functional>

namespace vel {

struct SimulationHooks {
    std::function<void(bool reachable)> setNetworkReachable;  // `network on|off`
};

}  // namespace vel
