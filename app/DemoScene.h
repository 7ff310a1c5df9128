#pragma once
// The "Demo" scene: a small, self-contained show of the drawing layer, used
// for screenshots, benchmarks and as a smoke test of a fresh build.
//
// - A stage of turning flowers on the layer "DemoStage", drawn by the
//   "Stage Camera" into a render target (half the screen's size).
// - On the screen ("Main Camera", tagged MainCamera, 1 unit = 100 px): a
//   gradient background, the render target shown as a framed photo
//   ("Photo"), and a few flowers drawn directly, mirrored and scaled.
// - Flower pictures come from the generated assets (Sprites/Flowers/Theme1)
//   when they are there, otherwise they are drawn in code, so the scene never
//   depends on the asset folder.
//
//   RegisterDemoScene(engine.scenes());
//   engine.scenes().Load("Demo");

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace vel {

class SceneManager;
class Scene;
class RenderDevice;

void RegisterDemoScene(SceneManager& scenes);
// Adds a builder that runs after the demo's own, each time the scene is built
// (the toolkit widgets, the camera feed and the ad button, from app/DemoExtras).
void AddDemoSceneExtra(std::function<void(Scene&)> extra);

// A flower picture drawn in code (RGBA, transparent around it); variant picks the colours.
std::shared_ptr<Sprite> MakeDemoFlower(RenderDevice& device, int variant, int size = 128);
// The flower pictures the demo uses: the generated ones when present, else drawn ones.
std::vector<std::shared_ptr<Sprite>> DemoFlowers(RenderDevice& device, size_t wanted);

}  // namespace vel
