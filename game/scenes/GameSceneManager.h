#pragma once
// GameSceneManager: the "Game" scene's manager. On its first frame it pushes
// the game screen (GameFrame) and starts a random game music.
//
// - Music: with `listGameMusic` empty, none. Otherwise a clip is drawn
//   uniformly, drawing again while it equals `previousClip` — at most a few
//   times: when every clip of the list equals `previousClip` (a one-clip
//   list played again by the same component) that clip is taken — and
//   played through SoundManager with volume scale 0.5, looping, fade 0.5 s.
//   As the component is new on every visit, the first draw always counts.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class GameSceneManager : public vel::Component {
  public:
    std::vector<std::shared_ptr<vel::AudioClip>> listGameMusic;
    std::shared_ptr<vel::AudioClip> previousClip;

    // Draws and plays a game music (see above).
    void PlayRandomMusic();
    void OnFirstFrame() override;
};
