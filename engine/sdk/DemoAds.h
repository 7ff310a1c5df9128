#pragma once
// Demo helpers: show a simulated ad from a demo scene or a script without
// any of the game's ad managers.

namespace vel::sdk {

// Initialises the engine's AdmobSdk if needed, loads an interstitial from
// the build's interstitial unit and shows it as soon as it has loaded (the
// simulated backend draws it over everything). False, logged, when no
// AdmobSdk is installed.
bool ShowDemoInterstitial();

}  // namespace vel::sdk
