/*
 * Formats durations, stops tweens, forwards item lookups and owns the random generator behind
 * Shuffle, which is seeded once on first use.
 */
#include "game/core/Extentions.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "game/core/DataManager.h"

void Extentions::CheckKillTween(vel::Tween& tween, bool OnComplate) {
    if (tween.IsActive()) tween.Kill(OnComplate);
}

std::string Extentions::GetHoursBySeconds(int64_t secs) {
    if (secs < 0) secs = 0;
    char text[48];
    // 3725 seconds gives 01:02:05. The largest int64_t count has 16 digits of hours, so 48 bytes
    // hold every result.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(secs / 3600),
                  static_cast<long long>((secs % 3600) / 60), static_cast<long long>(secs % 60));
    return text;
}

std::shared_ptr<ItemData> Extentions::GetDataByID(ItemID id) {
    DataManager* dm = DataManager::Instance();
    return dm ? dm->GetItemDataByID(id) : nullptr;
}

std::mt19937& Extentions::rng() {
    static std::mt19937 generator([] {
        // VELUMBRA_SEED=<number> makes a run repeatable (end-to-end scripts).
        if (const char* seed = std::getenv("VELUMBRA_SEED"); seed && *seed) {
            char* end = nullptr;
            const unsigned long value = std::strtoul(seed, &end, 10);
            // The whole text must parse: 42 becomes the seed, while 42x stops at the x and falls
            // through to the clock.
            if (end && *end == '\0') return static_cast<std::mt19937::result_type>(value);
        }
        return static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count());
    }());
    return generator;
}
