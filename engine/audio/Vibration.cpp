/*
 * Counts vibration requests and logs each with its running number, through a service that is
 * created on the first Get for the current engine.
 */
#include "engine/audio/Vibration.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace vel {

Vibration& Vibration::Get() {
    Engine& engine = Engine::Get();
    if (auto* v = engine.Service<Vibration>()) return *v;
    return engine.SetService(std::make_unique<Vibration>());
}

void Vibration::Vibrate() {
    ++count_;
    Log::Debug("Vibration: default vibration (" + std::to_string(count_) + ")");
}

}  // namespace vel
