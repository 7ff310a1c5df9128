#pragma once
// RegisterGameScenes: everything the game adds to the application before
// its first scene loads — the templates of every subsystem (managers,
// panels, cells) and the scenes "Logo", "Language", "Home", "Game" and the
// test scenes. The app calls it as a setup step:
//
//   app.AddSetup(RegisterGameScenes);
//   app.SetDefaultScene("Logo");

namespace vel {
class Engine;
struct AppOptions;
}  // namespace vel

void RegisterGameScenes(vel::Engine& engine, const vel::AppOptions& options);
