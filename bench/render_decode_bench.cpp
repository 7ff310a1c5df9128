// Reading saved pictures back: the Demo scene's 1080x1920 screen (gradient,
// photo, flowers, close to what the game saves) encoded as PNG and as JPEG,
// then decoded at full size and at the collection's 512 px, and the
// reduction of a decoded picture on its own.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/automation/DemoScene.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"

using namespace vel;

namespace {

struct Pictures {
    Image rgba;
    std::vector<uint8_t> png, jpeg;
    Pictures() {
        auto engine = std::make_unique<Engine>();
        SdlDeviceOptions o;
        o.headless = true;
        auto dev = SdlRenderDevice::Create(o);
        if (!dev) return;
        auto& rs = engine->SetService(std::make_unique<RenderSystem>(std::move(dev)));
        RegisterDemoScene(engine->scenes());
        engine->scenes().Load("Demo");
        engine->Run(30);
        const Image shot = rs.Screenshot();
        png = ImageFile::EncodePng(shot);
        jpeg = ImageFile::EncodeJpeg(shot, 90);
        if (auto back = ImageFile::Decode(png)) rgba = std::move(*back);
    }
};

const Pictures& Get() {
    static Pictures p;
    return p;
}

void Decode(benchmark::State& state, bool jpeg) {
    const auto& bytes = jpeg ? Get().jpeg : Get().png;
    const int maxSize = int(state.range(0));
    for (auto _ : state) {
        auto img = ImageFile::Decode(bytes, maxSize);
        if (!img) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(img);
    }
    state.counters["file_kb"] = double(bytes.size()) / 1024.0;
}

void BM_DecodePng(benchmark::State& state) { Decode(state, false); }
void BM_DecodeJpeg(benchmark::State& state) { Decode(state, true); }

void BM_ScaledToFit(benchmark::State& state) {
    const Image& src = Get().rgba;
    if (src.empty()) state.SkipWithError("no picture");
    for (auto _ : state) benchmark::DoNotOptimize(ImageFile::ScaledToFit(src, int(state.range(0))));
}

}  // namespace

BENCHMARK(BM_DecodePng)->Arg(0)->Arg(512)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeJpeg)->Arg(0)->Arg(512)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaledToFit)->Arg(1024)->Arg(512)->Arg(256)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
