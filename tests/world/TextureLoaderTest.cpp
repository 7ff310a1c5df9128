// Background picture loading: decodes off the main thread, textures and
// callbacks on it at a later frame, cancelled and abandoned requests silent.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <unistd.h>

#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureLoader.h"

namespace fs = std::filesystem;
using namespace vel;

namespace {

// Drives the loader through an engine with a headless 64x64 device. Each test writes its pictures
// into its own temp folder, calls Load and then usually steps frames until the handle or the
// pending count says the work is over. Results come back through the returned handles and through
// locals the callbacks capture by reference. The engine owns the loader, so the loader pointer is
// good until the engine is reset.
Image Pattern(int w, int h) {
    Image img = Image::Blank(w, h, 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.At(x, y);
            // The casts wrap at 256, so wide pictures repeat: x = 300 stores 44 in the first
            // channel.
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = uint8_t(x + y), p[3] = 255;
        }
    return img;
}

class TextureLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep tests that run side by side out of each other's files.
        dir =
            fs::temp_directory_path() / ("velumbra-loader-" + std::to_string(::getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine = std::make_unique<Engine>();
        SdlDeviceOptions o;
        o.width = 64;
        o.height = 64;
        o.headless = true;
        auto dev = SdlRenderDevice::Create(o);
        ASSERT_TRUE(dev);
        engine->SetService(std::make_unique<RenderSystem>(std::move(dev)));
        // Looked up after the render system is installed, since that is what brings the loader in.
        loader = Engine::Get().Service<TextureLoader>();
        ASSERT_NE(loader, nullptr) << "installed with the drawing device";
    }
    void TearDown() override {
        // The engine goes first: its workers may still be reading files from the folder. After the
        // shutdown test it is already null, and the reset does nothing.
        engine.reset();
        fs::remove_all(dir);
    }
    std::string WritePng(const std::string& name, int w, int h) {
        const fs::path p = dir / name;
        EXPECT_TRUE(ImageFile::SavePng(Pattern(w, h), p));
        return p.string();
    }
    std::string WriteBytes(const std::string& name, const std::string& bytes) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    // Steps frames until `done` holds; the decode runs on real threads, so
    // the cap is in wall time, not frames.
    bool StepUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is tested before the first step, so one that already holds costs no frame.
        // Past the deadline the result is false, which the callers turn into a failed assertion
        // instead of a hang.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    fs::path dir;
    std::unique_ptr<Engine> engine;
    TextureLoader* loader = nullptr;
};

}  // namespace

TEST_F(TextureLoaderTest, LoadCompletesAtALaterFrameWithCallbackOnTheMainThread) {
    const std::string path = WritePng("photo.png", 120, 90);
    const auto mainThread = std::this_thread::get_id();
    int calls = 0;
    std::thread::id callbackThread;
    const TextureLoad* seen = nullptr;
    auto load = loader->Load(path, 0, [&](const TextureLoad& l) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        seen = &l;
    });
    // Gives a worker time to decode, so a handle that is still not done points to delivery waiting
    // for a frame, not to a slow decode.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(load->done()) << "nothing is delivered inside Load or outside a frame";

    ASSERT_TRUE(StepUntil([&] { return load->done(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, mainThread);
    EXPECT_EQ(seen, load.get());
    ASSERT_TRUE(load->ok()) << load->error();
    EXPECT_EQ(load->texture()->width(), 120);
    EXPECT_EQ(load->texture()->height(), 90);
    // The texture is named after the file without its extension.
    EXPECT_EQ(load->texture()->name(), "photo");
    EXPECT_EQ(loader->pending(), 0u);
    // Further frames would show a request that stayed queued and was delivered twice.
    engine->Run(5);
    EXPECT_EQ(calls, 1) << "called back once";
}

TEST_F(TextureLoaderTest, ReducedSizeKeepsTheAspect) {
    // maxSize bounds the longer side and the other follows, rounded: 300x200 at 100 gives 200 *
    // 100 / 300 = 66.7, so 67. A bound above the picture's size does not enlarge it, and 0 means
    // no bound.
    struct Case {
        int w, h, maxSize, wantW, wantH;
        bool fileUrl;
    } cases[] = {
        {300, 200, 100, 100, 67, false},
        {200, 300, 100, 67, 100, true},  // the "file://" form of a local path
        {300, 200, 1000, 300, 200, false},
        {300, 200, 0, 300, 200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.maxSize));
        const std::string path =
            WritePng("p" + std::to_string(c.w) + "_" + std::to_string(c.maxSize) + ".png", c.w, c.h);
        auto load = loader->Load(c.fileUrl ? "file://" + path : path, c.maxSize);
        ASSERT_TRUE(StepUntil([&] { return load->done(); }));
        ASSERT_TRUE(load->ok()) << load->error();
        EXPECT_EQ(load->texture()->width(), c.wantW);
        EXPECT_EQ(load->texture()->height(), c.wantH);
    }
}

TEST_F(TextureLoaderTest, UnreadableFilesEndWithAnErrorAndStillCallBack) {
    ScopedLogCapture log;
    const std::string good = WritePng("good.png", 40, 40);
    // Half of a valid PNG still starts with a proper header, so the "cut short" case fails later
    // in the decode than the plain text does.
    auto bytes = ReadFile(good);
    ASSERT_TRUE(bytes);
    struct Case {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", (dir / "missing.png").string()},
        {"not a picture", WriteBytes("notes.png", "this is not a picture")},
        {"cut short", WriteBytes("cut.png", bytes->substr(0, bytes->size() / 2))},
        {"a folder", (dir).string()},
        {"empty path", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        auto load = loader->Load(c.path, 64, [&](const TextureLoad& l) {
            ++calls;
            EXPECT_FALSE(l.ok());
        });
        ASSERT_TRUE(StepUntil([&] { return load->done(); }));
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(load->ok());
        EXPECT_EQ(load->texture(), nullptr);
        EXPECT_FALSE(load->error().empty());
    }
    // The five cases together must leave at least five warnings in the captured log.
    EXPECT_GE(log.ring().Count(LogLevel::Warning), 5u);
}

TEST_F(TextureLoaderTest, CancelledAndAbandonedRequestsNeverCallBack) {
    const std::string path = WritePng("a.png", 200, 200);
    int cancelledCalls = 0, abandonedCalls = 0, keptCalls = 0;
    auto cancelled = loader->Load(path, 0, [&](const TextureLoad&) { ++cancelledCalls; });
    auto abandoned = loader->Load(path, 0, [&](const TextureLoad&) { ++abandonedCalls; });
    auto kept = loader->Load(path, 0, [&](const TextureLoad&) { ++keptCalls; });
    // Cancel takes effect at once: the handle is done, with its error set, before another frame
    // runs.
    cancelled->Cancel();
    EXPECT_TRUE(cancelled->done());
    EXPECT_FALSE(cancelled->ok());
    EXPECT_EQ(cancelled->error(), "cancelled");
    // This was the test's one handle to the request, so dropping it is what abandons the load.
    abandoned.reset();

    // Waits on the pending count because the abandoned request has no handle left to ask.
    ASSERT_TRUE(StepUntil([&] { return loader->pending() == 0; }));
    engine->Run(3);
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(abandonedCalls, 0);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(cancelled->texture(), nullptr);

    // Cancelling after delivery changes nothing.
    kept->Cancel();
    EXPECT_TRUE(kept->ok());
}

TEST_F(TextureLoaderTest, CallbackMayStartTheNextLoad) {
    const std::string path = WritePng("chain.png", 30, 30);
    std::shared_ptr<TextureLoad> second;
    auto first = loader->Load(path, 0, [&](const TextureLoad&) { second = loader->Load(path, 10); });
    // The second handle stays null until the first callback runs, hence the null test before
    // done().
    ASSERT_TRUE(StepUntil([&] { return second && second->done(); }));
    EXPECT_TRUE(first->ok());
    EXPECT_TRUE(second->ok());
    EXPECT_EQ(second->texture()->width(), 10);
}

TEST_F(TextureLoaderTest, UploadsAreSpreadOverFrames) {
    loader->maxUploadsPerFrame = 2;
    std::map<long long, int> perFrame;
    // The handles are kept because a request whose handle is dropped does not call back, and the
    // total would fall short of 7.
    std::vector<std::shared_ptr<TextureLoad>> loads;
    for (int i = 0; i < 7; ++i)
        loads.push_back(loader->Load(WritePng("n" + std::to_string(i) + ".png", 50, 50), 0,
                                     [&](const TextureLoad&) { ++perFrame[engine->clock().frameCount()]; }));
    ASSERT_TRUE(StepUntil([&] { return loader->pending() == 0; }));
    int total = 0;
    // With 2 uploads a frame, 7 pictures need at least 4 frames; the total shows that the cap
    // delays pictures but loses none.
    for (auto [frame, n] : perFrame) {
        EXPECT_LE(n, 2) << "frame " << frame;
        total += n;
    }
    EXPECT_EQ(total, 7);
}

TEST_F(TextureLoaderTest, ShutdownWithRequestsInFlightJoinsAndNeverCallsBack) {
    const std::string path = WritePng("big.png", 1024, 1024);
    int calls = 0;
    std::vector<std::shared_ptr<TextureLoad>> loads;
    for (int i = 0; i < 12; ++i) loads.push_back(loader->Load(path, 256, [&](const TextureLoad&) { ++calls; }));
    // No frame has been stepped since the loads were queued, so nothing can have been delivered
    // yet. The handles outlive the loader and must still answer done() afterwards.
    engine.reset();  // joins the workers; leaks or races show under the sanitizers
    EXPECT_EQ(calls, 0);
    for (auto& l : loads) EXPECT_FALSE(l->done());
}
