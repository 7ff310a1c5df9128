/*
 * Gets the launch going while the loading screen is up; the settings are read straight from the
 * preferences, with no use of DataManager.
 */
#include "game/scenes/LogoSceneManager.h"

#include "engine/core/Engine.h"
#include "game/launch/GameManager.h"
#include "game/core/Logs.h"
#include "game/launch/SceneLoaderManager.h"

void LogoSceneManager::OnFirstFrame() {
    if (SceneLoaderManager* loader = SceneLoaderManager::Instance()) loader->StartLoading();
    if (GameManager* game = GameManager::Instance()) game->StartLaunchGame();
    // Must come before the music test, which dereferences settingS.
    ReadSettings();
    vel::AudioPlayer* player = loadingAudioSource.Get();
    if (settingS->MusicEnabled && player && loadingMusic) {
        player->SetClip(loadingMusic);
        player->Play();
    }
}

void LogoSceneManager::ReadSettings() {
    const std::string stored = vel::Engine::Get().preferences().GetString(SETTING_SAVE);
    if (!stored.empty()) {
        std::string error;
        settingS = SettingSave::FromJson(stored, &error);
        if (!settingS) Logs::LogWarning("LogoSceneManager - the stored settings cannot be read: " + error);
    }
    // Covers both an empty string and a failed parse, so settingS holds a value whenever this
    // method returns.
    if (!settingS) settingS = SettingSave{};
}
