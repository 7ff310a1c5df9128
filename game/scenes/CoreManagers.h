#pragma once
// EnsureCoreManagers: the application manager and the long-lived managers
// that the "Logo" scene's launch would have made, for a scene started
// directly (velumbra --scene Game). When a GameManager already exists
// (the normal road through "Logo") nothing happens.
//
// Otherwise a root node "GameManager" (kept across scene loads) gets the
// GameManager component and every manager of the launch list
// (LaunchManagers::Templates()) is built under it at once, in list order.
// The walk-through, the permission questions and the consent step of the
// launch are not run: a direct start is a developer's door into one scene.
// Returns the application manager.

class GameManager;

GameManager* EnsureCoreManagers();
