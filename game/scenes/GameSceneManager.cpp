/*
 * Opens the game screen and starts the music on the scene's first frame, keeping the drawn clip
 * for the next draw.
 */
#include "game/scenes/GameSceneManager.h"

#include <algorithm>
#include <random>

#include "game/core/Extentions.h"
#include "game/core/SoundManager.h"
#include "game/editor/GameFrame.h"
#include "game/ui/FrameManager.h"

void GameSceneManager::OnFirstFrame() {
    // Looks for a manager before asking for the instance; without one the push is skipped and the
    // music call still runs.
    if (FrameManager::HasInstance() || vel::Engine::Get().FindFirst<FrameManager>())
        if (auto* frames = FrameManager::Instance()) frames->Push<GameFrame>();
    PlayRandomMusic();
}

void GameSceneManager::PlayRandomMusic() {
    if (listGameMusic.empty()) return;
    // Keeps the redraw loop finite: with only clip A listed and A played last, this is false and A
    // is taken again.
    const bool anyOther =
        std::any_of(listGameMusic.begin(), listGameMusic.end(), [&](const auto& clip) { return clip != previousClip; });
    std::shared_ptr<vel::AudioClip> clip = listGameMusic[Extentions::RandomIndex(listGameMusic.size())];
    while (anyOther && clip == previousClip) clip = listGameMusic[Extentions::RandomIndex(listGameMusic.size())];
    if (SoundManager::HasInstance() || vel::Engine::Get().FindFirst<SoundManager>())
        if (auto* sound = SoundManager::Instance()) sound->PlayMusic(clip, 0.5f, true, 0.5f);
    previousClip = clip;
}
