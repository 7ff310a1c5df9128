#pragma once
// AudioPlayer: plays sounds from a node — one main clip (music, a loop) and
// any number of one-shots over it and over each other.
//
// Settings
//   clip           the main clip; setting another clip stops the one playing.
//   volume         0..1 (clamped), default 1; applies at once to the main clip
//                  and to sounding one-shots (volume × their volumeScale).
//   loop           default false; changing it while playing takes effect at the
//                  end of the current pass.
//   playOnEnable   starts the clip each time the player is enabled.
//
// Time, on the engine clock (unscaled: timeScale 0 does not stop sound).
// After Play() — during a frame or between two — time() is 0 until the next
// Input phase; every Input phase from then on adds its frame's unscaled delta. In the first frame in which time() would
// reach the clip's length, isPlaying() is already false (a looping clip wraps around instead). One-shots end the same
// way. A paused player's time stands still. Identical on the null and the real device, so tests step frames and read
// it.
//
// Disabling the player (or its node) stops everything it plays.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace vel {

class AudioPlayer : public Component {
  public:
    bool playOnEnable = false;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Starts the main clip from the beginning (restarts it when playing).
    // Without a clip: a Warning line, nothing else.
    void Play();
    // Stops the main clip and every one-shot.
    void Stop();
    // Holds the main clip and one-shots where they are (one-shots started
    // meanwhile wait too); UnPause, or Play, resumes them.
    void Pause();
    void UnPause();
    // The main clip is playing (false while paused and after it ended).
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Seconds into the main clip (0 when stopped).
    float time() const { return static_cast<float>(time_); }

    // Plays `clip` once at volume × volumeScale (volumeScale ≥ 0), over the
    // main clip and other one-shots. Null clip: a Warning line, nothing else.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // One-shots still sounding.
    size_t oneShotCount() const { return oneShots_.size(); }

    // The device voice of the main clip (kNoVoice when stopped), for tests and tools.
    VoiceId voice() const { return voice_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float scale;
        double time;
        VoiceId voice;
    };
    // Moves time on by dt seconds; called by AudioSystem once a frame.
    void Advance(double dt);
    AudioDevice* Device() const;
    void StopMain();
    void SetHeld(bool held);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    VoiceId voice_ = kNoVoice;
    std::vector<OneShot> oneShots_;
};

}  // namespace vel
