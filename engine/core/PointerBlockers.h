#pragma once
// PointerBlockers: things drawn over the whole game that take the pointer
// before the UI and the game do — a full-screen ad, an ad banner. The UI
// event system asks Blocks(position) before it dispatches a press, so what
// lies under such a thing gets no event.
//
// - Positions are virtual-screen pixels, origin bottom-left (as Input gives).
// - One per engine, as a service: PointerBlockers::Ensure(engine).
// - Main thread only.
//
//   int id = PointerBlockers::Ensure(engine).Add([&](Vec2 p) { return adOpen; });
//   if (auto* b = engine.Service<PointerBlockers>(); b && b->Blocks(pos)) { /* not for the UI */ }

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace vel {

class PointerBlockers {
  public:
    using Test = std::function<bool(Vec2 screen)>;

    static PointerBlockers& Ensure(Engine& engine) {
        if (auto* b = engine.Service<PointerBlockers>()) return *b;
        return engine.SetService(std::make_unique<PointerBlockers>());
    }

    // Adds a test; the id removes it. An empty test is ignored (id 0).
    int Add(Test test) {
        if (!test) return 0;
        tests_.emplace_back(++lastId_, std::move(test));
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(tests_, [id](const auto& t) { return t.first == id; });
    }
    // True when any test takes a pointer at this position.
    bool Blocks(Vec2 screen) const {
        return std::any_of(tests_.begin(), tests_.end(), [&](const auto& t) { return t.second(screen); });
    }

  private:
    std::vector<std::pair<int, Test>> tests_;
    int lastId_ = 0;
};

}  // namespace vel
