// How much an ad decision pays for reading the configuration afresh: the
// stored "config_ads_version" text is parsed and the running version's
// record chosen on every FirebaseManager::ConfigAds() (nothing is cached, so
// a newly stored configuration applies at the next decision).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "game/ads/FirebaseManager.h"

namespace {

void StoreRecords(int count) {
    ConfigAdsVersion v;
    v.LstConfigAds.clear();
    for (int i = 0; i < count; ++i) {
        ConfigAds r;
        r.Version = "1.0." + std::to_string(i);
        v.LstConfigAds.push_back(r);
    }
    FirebaseManager::SetConfigAdsVersion(v);
}

// One read of ConfigAds with `range(0)` records stored (the match is the last).
void BM_ConfigAdsRead(benchmark::State& state) {
    vel::EngineConfig config;
    config.version = "1.0." + std::to_string(state.range(0) - 1);
    vel::Engine engine(config);
    StoreRecords(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(FirebaseManager::ConfigAds());
}
BENCHMARK(BM_ConfigAdsRead)->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
