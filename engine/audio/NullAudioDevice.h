#pragma once
// NullAudioDevice: an audio device that makes no sound and remembers every
// voice — clip, loop flag, volume, paused — so tests can read what would be
// heard. Used by headless runs and whenever no real device opens.

#include <map>

#include "engine/audio/AudioDevice.h"

namespace vel {

class NullAudioDevice : public AudioDevice {
  public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        float volume = 1;
        bool paused = false;
    };

    std::string_view name() const override { return "null"; }
    VoiceId Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    size_t voiceCount() const override { return voices_.size(); }

    // The voice's state, or null when it is not playing.
    const Voice* Find(VoiceId voice) const;
    // Every playing voice by id (ids grow with each Play).
    const std::map<VoiceId, Voice>& voices() const { return voices_; }
    // Plays started since the device was made (stopped ones included).
    size_t playCount() const { return plays_; }

  private:
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    size_t plays_ = 0;
};

}  // namespace vel
