/*
 * Finds the application manager or builds it with its launch managers.
 */
#include "game/scenes/CoreManagers.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/launch/GameManager.h"
#include "game/scenes/LaunchManagers.h"

GameManager* EnsureCoreManagers() {
    vel::Engine& engine = vel::Engine::Get();
    if (GameManager::HasInstance()) return GameManager::Instance();
    // Catches a manager that is already in the scene but is not yet reported by HasInstance.
    if (auto* existing = engine.FindFirst<GameManager>()) return existing;

    vel::Engine::BuildScope scope;
    vel::Node* root = vel::Node::Create("GameManager");
    auto* manager = root->AddComponent<GameManager>();
    manager->managers = LaunchManagers::Templates();
    // The managers become children of the root, so they share its lifetime.
    for (const vel::Template* t : manager->managers) vel::Instantiate(*t, root);
    vel::Log::Info("EnsureCoreManagers: " + std::to_string(manager->managers.size()) + " managers built");
    return manager;
}
