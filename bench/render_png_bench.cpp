// Saving the screen: read-back of a 1080x1920 target plus our PNG encode,
// against libpng at its default settings encoding the same picture. The
// picture is the Demo scene's screen (gradient, photo, flowers), close to
// what the game saves. File sizes are reported as counters.

#include <png.h>
#include <benchmark/benchmark.h>

#include <csetjmp>
#include <memory>

#include "app/DemoScene.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"

using namespace vel;

namespace {

struct Screen {
    std::unique_ptr<Engine> engine;
    RenderSystem* rs = nullptr;
    Screen() {
        engine = std::make_unique<Engine>();
        SdlDeviceOptions o;
        o.headless = true;
        auto dev = SdlRenderDevice::Create(o);
        if (!dev) return;
        rs = &engine->SetService(std::make_unique<RenderSystem>(std::move(dev)));
        RegisterDemoScene(engine->scenes());
        engine->scenes().Load("Demo");
        engine->Run(30);
    }
};

void WriteRow(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
void NoFlush(png_structp) {}

// libpng with nothing set but the header: its default zlib level and filters.
std::vector<uint8_t> LibpngDefault(const Image& img) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, WriteRow, NoFlush);
    png_set_IHDR(png, info, png_uint_32(img.width), png_uint_32(img.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < img.height; ++y)
        png_write_row(png, const_cast<png_bytep>(img.pixels.data() + size_t(y) * size_t(img.width) * 3));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

void ReadBackAndEncode(benchmark::State& state) {
    Screen s;
    if (!s.rs) return state.SkipWithError("no render device");
    size_t bytes = 0;
    for (auto _ : state) {
        const Image shot = s.rs->Screenshot();
        bytes = ImageFile::EncodePng(shot).size();
    }
    state.counters["bytes"] = double(bytes);
}

void ReadBackOnly(benchmark::State& state) {
    Screen s;
    if (!s.rs) return state.SkipWithError("no render device");
    for (auto _ : state) benchmark::DoNotOptimize(s.rs->Screenshot().pixels.data());
}

void LibpngDefaultEncode(benchmark::State& state) {
    Screen s;
    if (!s.rs) return state.SkipWithError("no render device");
    const Image shot = s.rs->Screenshot();
    size_t bytes = 0;
    for (auto _ : state) bytes = LibpngDefault(shot).size();
    state.counters["bytes"] = double(bytes);
}

// Our encoder at other settings, to see the trade-off: args = zlib level, filter.
void EncodeSettings(benchmark::State& state) {
    Screen s;
    if (!s.rs) return state.SkipWithError("no render device");
    const Image shot = s.rs->Screenshot();
    const PngOptions o{int(state.range(0)), PngFilter(state.range(1))};
    size_t bytes = 0;
    for (auto _ : state) bytes = ImageFile::EncodePng(shot, o).size();
    state.counters["bytes"] = double(bytes);
}

BENCHMARK(ReadBackAndEncode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadBackOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LibpngDefaultEncode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EncodeSettings)
    ->ArgsProduct({{1, 2, 3, 6},
                   {int(PngFilter::None), int(PngFilter::Sub), int(PngFilter::Up), int(PngFilter::Paeth)}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
