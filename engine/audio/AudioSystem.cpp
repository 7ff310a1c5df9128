/*
 * Hooks the engine's Input phase and, on each tick, hands the frame's unscaled time to the
 * registered players.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"

namespace vel {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device)
    : engine_(engine), device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {
    AudioClip::RegisterResourceLoader();
    hook_ = engine_.AddPhaseHook(FramePhase::Input, [this] { Tick(); });
}

// The hook's lambda captures this, so it must not outlive the system.
AudioSystem::~AudioSystem() { engine_.RemovePhaseHook(hook_); }

AudioSystem& AudioSystem::Get() {
    Engine& engine = Engine::Get();
    if (auto* system = engine.Service<AudioSystem>()) return *system;
    return engine.SetService(std::make_unique<AudioSystem>(engine, nullptr));
}

void AudioSystem::Register(AudioPlayer& player) {
    Ref<AudioPlayer> ref(player);
    // Registering twice keeps one entry, so a player advances once per tick.
    if (std::find(players_.begin(), players_.end(), ref) == players_.end()) players_.push_back(ref);
}

void AudioSystem::Unregister(AudioPlayer& player) { std::erase(players_, Ref<AudioPlayer>(player)); }

void AudioSystem::Tick() {
    std::erase_if(players_, [](const Ref<AudioPlayer>& r) { return !r; });
    const double dt = engine_.clock().unscaledDeltaTime();
    // Register or Unregister called from inside Advance would invalidate iterators into players_;
    // the copy keeps this loop valid.
    const auto snapshot = players_;
    for (const auto& ref : snapshot)
        if (AudioPlayer* p = ref.Get()) p->Advance(dt);
}

}  // namespace vel
