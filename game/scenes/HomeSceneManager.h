#pragma once
// HomeSceneManager: the "Home" scene's starter. On its first frame: the
// AdMob banner is shown and reloaded, the app-open ad is asked once per run
// (FinishLoadFirst), HomeFrame is pushed and homeMusic plays through the
// SoundManager (volume scale 0.5, looping, 0.5 s fade).

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class HomeSceneManager : public vel::Component {
  public:
    std::shared_ptr<vel::AudioClip> homeMusic;

    void OnFirstFrame() override;
};
