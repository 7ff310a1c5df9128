/*
 * Opens the game screen when a frame manager is present, then draws a random clip and plays it
 * through the sound manager.
 */
#include "game/core/GameSceneManager.h"

#include <algorithm>
#include <random>

#include "game/core/Extentions.h"
#include "game/core/SoundManager.h"
#include "game/editor/GameFrame.h"
#include "game/ui/FrameManager.h"

void GameSceneManager::OnFirstFrame() {
    if (FrameManager::HasInstance() || vel::Engine::Get().FindFirst<FrameManager>())
        if (auto* frames = FrameManager::Instance()) frames->Push<GameFrame>();
    PlayRandomMusic();
}

void GameSceneManager::PlayRandomMusic() {
    if (listGameMusic.empty()) return;
    // Decides whether drawing again can succeed at all. For a list of A, A with previousClip A it
    // is false, so the first draw stands and the loop below cannot spin forever.
    const bool anyOther = std::any_of(listGameMusic.begin(), listGameMusic.end(),
                                      [&](const auto& clip) { return clip != previousClip; });
    // Both bounds are inclusive, so the empty list has to return earlier: its size minus 1 would
    // wrap round.
    std::uniform_int_distribution<size_t> pick(0, listGameMusic.size() - 1);
    std::shared_ptr<vel::AudioClip> clip = listGameMusic[pick(Extentions::rng())];
    while (anyOther && clip == previousClip) clip = listGameMusic[pick(Extentions::rng())];
    if (SoundManager::HasInstance() || vel::Engine::Get().FindFirst<SoundManager>())
        if (auto* sound = SoundManager::Instance()) sound->PlayMusic(clip, 0.5f, true, 0.5f);
    previousClip = clip;
}
