/*
 * Keeps a running count of live SDL textures and joins it with the engine's own figures in one
 * snapshot. The linker sends SDL's create and destroy calls to the __wrap_ functions, which adjust
 * one shared atomic counter and forward to the __real_ ones. Take reads that counter along with
 * the engine's figures.
 */
#include "soak/LiveCounts.h"

#include <atomic>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

// The soak binary is linked with --wrap for SDL's texture calls: every
// texture the device makes or frees passes here.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace {
std::atomic<long> gTextures{0};
}

extern "C" {
SDL_Texture* __real_SDL_CreateTexture(SDL_Renderer* renderer, uint32_t format, int access, int w, int h);
SDL_Texture* __real_SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
void __real_SDL_DestroyTexture(SDL_Texture* texture);

SDL_Texture* __wrap_SDL_CreateTexture(SDL_Renderer* renderer, uint32_t format, int access, int w, int h) {
    SDL_Texture* t = __real_SDL_CreateTexture(renderer, format, access, w, h);
    // A failed create returns null and must not count, since no destroy would balance it.
    if (t) ++gTextures;
    return t;
}
SDL_Texture* __wrap_SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* t = __real_SDL_CreateTextureFromSurface(renderer, surface);
    if (t) ++gTextures;
    return t;
}
void __wrap_SDL_DestroyTexture(SDL_Texture* texture) {
    if (texture) --gTextures;
    __real_SDL_DestroyTexture(texture);
}
}

namespace soak {

long LiveCounts::LiveTextures() { return gTextures.load(); }

LiveCounts LiveCounts::Take(vel::Engine& engine) {
    // event stays 0 for the caller to fill in, and scene stays empty when no scene is active.
    LiveCounts c;
    c.frame = engine.clock().frameCount();
    if (auto* scene = engine.scenes().activeScene()) c.scene = scene->name();
    engine.ForEachNode([&](vel::Node&) { ++c.nodes; });
    c.objects = vel::ObjectTable::LiveCount();
    c.textures = LiveTextures();
    c.routines = engine.routines().RunningCount();
    c.tweens = engine.tweens().ActiveCount();
    return c;
}

}  // namespace soak
