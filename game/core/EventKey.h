#pragma once
// EventKey: the event records of the game, sent by type through the
// EventDispatcher.
//
//   EventDispatcher::Dispatch(EventKey::SceneChange{"Home"});

#include <string>

#include "game/core/IEventArgs.h"

struct EventKey {
    // A scene change: the name of the scene.
    struct SceneChange : IEventArgs {
        std::string nameScene;
        SceneChange() = default;
        explicit SceneChange(std::string name) : nameScene(std::move(name)) {}
    };
};
