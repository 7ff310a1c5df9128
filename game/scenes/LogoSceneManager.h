#pragma once
// LogoSceneManager: the "Logo" scene's starter. On its first frame it starts
// the loading screen (SceneLoaderManager::StartLoading), the launch routine
// (GameManager::StartLaunchGame) and, when the stored settings ("SETTING";
// missing or empty: everything on) say music is on, plays loadingMusic on
// loadingAudioSource. An unreadable "SETTING" is logged and counts as the
// defaults.

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SettingSave.h"

class LogoSceneManager : public vel::Component {
  public:
    static constexpr const char* SETTING_SAVE = "SETTING";

    vel::Ref<vel::AudioPlayer> loadingAudioSource;
    std::shared_ptr<vel::AudioClip> loadingMusic;
    std::optional<SettingSave> settingS;

    void OnFirstFrame() override;

  private:
    void ReadSettings();
};
