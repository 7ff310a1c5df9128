#pragma once
// AudioSystem: the engine service that owns the audio device and keeps the
// time of every enabled AudioPlayer.
//
// - Attach one per engine: `engine.SetService(std::make_unique<AudioSystem>(engine, device))`;
//   AudioSystem::Get() attaches one with a NullAudioDevice when none exists
//   (headless runs and tests need nothing more).
// - Its Input-phase hook advances every player by the frame's unscaled time
//   (sound does not slow down with timeScale), ending clips whose length has
//   passed. See AudioPlayer for the exact frame rule.
// - Constructing it registers the clip loader with Resources.

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"

namespace vel {

class AudioPlayer;
class Engine;

class AudioSystem {
  public:
    // Takes the device; null means a NullAudioDevice.
    AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current engine's audio system, attached with a null device when missing.
    static AudioSystem& Get();

    AudioDevice& device() { return *device_; }

    // Called by AudioPlayer when it is enabled / disabled.
    void Register(AudioPlayer& player);
    void Unregister(AudioPlayer& player);

  private:
    void Tick();

    Engine& engine_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<Ref<AudioPlayer>> players_;
    int hook_ = 0;
};

}  // namespace vel
