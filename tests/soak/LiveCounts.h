#pragma once
// LiveCounts: what a long run watches for leaks — nodes in the loaded
// scenes, every live object (nodes and components, kept or not), device
// textures (counted at SDL's create/destroy calls, so pictures, text, render
// targets and camera feeds alike), running routines and tweens.

#include <cstddef>
#include <string>

namespace vel {
class Engine;
}

namespace soak {

struct LiveCounts {
    long event = 0;
    long frame = 0;
    std::string scene;
    size_t nodes = 0;
    size_t objects = 0;
    long textures = 0;
    size_t routines = 0;
    size_t tweens = 0;

    static LiveCounts Take(vel::Engine& engine);
    // Device textures alive now (SDL's textures made minus destroyed).
    static long LiveTextures();
};

}  // namespace soak
