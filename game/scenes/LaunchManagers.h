#pragma once
// LaunchManagers: the long-lived managers that GameManager builds at launch
// (its `managers` list), as templates under "Managers/...".
//
// The core ones, registered here:
//   "Managers/DataManager"           DataManager
//   "Managers/MainThreadDispatcher"  MainThreadDispatcher
//   "Managers/SoundManager"          SoundManager with its two players
//                                    ("musicAudioSource" looping,
//                                    "soundAudioSource") and the button click
//   "Managers/PoolManager"           PoolManager
//   "Managers/CheckConnectInternet"  the network watcher
// Other subsystems add theirs with Add(path) (one line each in
// RegisterGameScenes); the ads' managers come last (AdsTemplates::Launch).
//
// Templates(): core, added, ads, in that order; a path with no registered
// template is logged and left out. Scenes started directly (--scene Game)
// build the same list at once through EnsureCoreManagers (CoreManagers.h).

#include <string>
#include <vector>

namespace vel {
class Node;
class Template;
}  // namespace vel

namespace LaunchManagers {

inline constexpr const char* kDataManager = "Managers/DataManager";
inline constexpr const char* kMainThreadDispatcher = "Managers/MainThreadDispatcher";
inline constexpr const char* kSoundManager = "Managers/SoundManager";
inline constexpr const char* kPoolManager = "Managers/PoolManager";
inline constexpr const char* kCheckConnectInternet = "Managers/CheckConnectInternet";

void RegisterCoreTemplates();
// Adds a manager template path to the launch, after the core ones (once).
void Add(const std::string& path);
std::vector<const vel::Template*> Templates();

}  // namespace LaunchManagers
