#pragma once
// Extentions: small utilities shared across the game.
//
// - CheckKillTween(tween, OnComplate): kills the tween when there is a live
//   one; OnComplate true jumps to its end and runs its completion, false
//   stops it where it is (its completion never runs). No tween: nothing.
// - CheckSetString(text, content): sets a text widget's text; a missing
//   widget or empty content logs "Fall: text or content == null", leaves the
//   widget as it is and returns false. Works with any widget that has
//   SetText(std::string).
// - GetHoursBySeconds(secs): "HH:MM:SS", each part at least two digits;
//   hours are not wrapped (25:00:00, 100:00:00). A negative count (a timer
//   already past its end) shows 00:00:00.
// - Shuffle(list): Fisher–Yates in place with one generator shared by every
//   caller, seeded from the clock when first used (from the environment
//   variable VELUMBRA_SEED instead when it holds a number, so a scripted
//   run repeats exactly). Lists of 0 or 1 element
//   are left as they are. Main thread only.
// - RandomIndex(n): an index in [0, n) from the same generator, drawn the
//   same way by every standard library (std::uniform_int_distribution's
//   algorithm is each library's own, so a seeded run would pick otherwise
//   in the browser build). n of 0 or 1 gives 0.
// - GetDataByID(id): the item description from DataManager, or null.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Tween.h"
#include "game/core/ItemID.h"
#include "game/core/Logs.h"

class ItemData;

class Extentions {
  public:
    static void CheckKillTween(vel::Tween& tween, bool OnComplate);

    template <class TextWidget>
    static bool CheckSetString(TextWidget* text, std::string_view content) {
        if (!text || content.empty()) {
            Logs::Log("Fall: text or content == null");
            return false;
        }
        text->SetText(std::string(content));
        return true;
    }

    static std::string GetHoursBySeconds(int64_t secs);

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            const size_t k = RandomIndex(n);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    static size_t RandomIndex(size_t n) {
        if (n <= 1) return 0;
        // Lemire's multiply-and-reject on 32-bit draws (n is far below 2^32 here).
        const uint64_t range = static_cast<uint32_t>(n);
        const uint32_t threshold = static_cast<uint32_t>(-static_cast<uint32_t>(range)) % static_cast<uint32_t>(range);
        for (;;) {
            const uint64_t m = static_cast<uint64_t>(rng()()) * range;
            if (static_cast<uint32_t>(m) >= threshold) return static_cast<size_t>(m >> 32);
        }
    }

    static std::shared_ptr<ItemData> GetDataByID(ItemID id);

    // The generator behind Shuffle (tests may reseed it).
    static std::mt19937& rng();
};
