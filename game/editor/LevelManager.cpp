/*
 * Registers one theme holder for the scenes; a duplicate destroying itself leaves the registration
 * alone, because OnDestroy compares instances first.
 */
#include "game/editor/LevelManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

void LevelManager::OnCreate() {
    if (instance && instance.Get() != this) {
        vel::Destroy(&node());
        return;
    }
    instance = this;
    if (!node().parent()) vel::Engine::Get().scenes().KeepAcrossLoads(&node());
}

void LevelManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}
