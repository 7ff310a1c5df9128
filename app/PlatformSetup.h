#pragma once
// The phone services and SDKs of the desktop program, set up from its
// command line: --data-dir, --pictures-dir, --permissions, --cameras and
// --network reach the platform; --ads, --remote-config and --network (a lost
// network also fails every remote-config fetch) reach the simulated SDKs. A
// headless run closes shown full-screen ads by itself. Does nothing when the
// platform layer is not linked.

namespace vel {
class Engine;
struct AppOptions;
}  // namespace vel

void InstallPlatformServices(vel::Engine& engine, const vel::AppOptions& options);
