// Reading JSON objects of many keys (preference files, remote configuration):
// the object type indexes its keys, so the cost grows with the size of the
// text, not its square.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Json.h"

namespace {

std::string ManyKeys(int n) {
    std::string s = "{";
    for (int i = 0; i < n; ++i) s += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"v\"";
    return s + "}";
}

void BM_ParseObjectOfManyKeys(benchmark::State& state) {
    const std::string text = ManyKeys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        vel::Json j;
        benchmark::DoNotOptimize(vel::ParseJson(text, j));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseObjectOfManyKeys)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
