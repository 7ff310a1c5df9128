#pragma once
// Shared by the scene-flow tests: an engine on the fixed clock with a private
// data folder, the flow's templates registered, stepping by seconds, and a
// scene canvas holding a panel registry.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "game/GameTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/core/EventDispatcher.h"
#include "game/scenes/FlowPanels.h"
#include "game/scenes/FlowSceneKit.h"
#include "game/scenes/LaunchManagers.h"
#include "game/ui/FrameManager.h"

namespace flowtest {

inline int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60)); }

class FlowFixture : public ::testing::Test {
  protected:
    FlowFixture() : engine(gametest::ConfigWithData(data.path())) {
        EventDispatcher::Clear();
        FlowPanels::Register();
    }
    ~FlowFixture() override { EventDispatcher::Clear(); }

    void StepSeconds(float seconds) { engine.Run(Frames(seconds)); }
    // Steps until `done` (at most maxSeconds); the clock's time then, or -1.
    float TimeUntil(const std::function<bool()>& done, float maxSeconds = 30) {
        return engine.StepUntil(done, Frames(maxSeconds)) ? engine.clock().time() : -1.f;
    }

    // A scene canvas with a registry of these frames (and the connectivity panel).
    FrameManager* Registry(std::vector<const vel::Template*> frames, const vel::Template* first = nullptr) {
        vel::Node* canvas = FlowSceneKit::SceneCanvas();
        FrameManager* manager = nullptr;
        {
            vel::Engine::BuildScope scope;
            manager = FlowSceneKit::Registry(canvas, std::move(frames), first);
        }
        return manager;
    }

    gametest::TempDir data;
    vel::Engine engine;
};

}  // namespace flowtest
