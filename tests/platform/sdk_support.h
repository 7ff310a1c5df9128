#pragma once
// Shared set-up of the SDK tests: an engine on the fixed clock with the
// simulated SDKs installed, a private data folder and recognisable keys.

#include "common/TestAssets.h"
#include "engine/core/Resources.h"
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "engine/sdk/SimulatedSdks.h"
#include "engine/sdk/sim/SimAdsContext.h"

namespace sdktest {

namespace fs = std::filesystem;

// Keys that stand out in any text they leak into.
inline vel::sdk::SdkKeys TestKeys() {
    auto k = vel::sdk::SdkKeys::FromBuild();
    k.maxSdkKey = "MAXSECRET-0123456789abcdef";
    k.appsflyerDevKey = "AFSECRET-fedcba9876543210";
    k.appsflyerAppId = "com.example.velumbra";
    return k;
}

inline fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("velumbra_sdk_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline std::vector<vel::Json> ReadJsonLines(const fs::path& file) {
    std::vector<vel::Json> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        vel::Json j;
        EXPECT_TRUE(vel::ParseJson(line, j)) << line;
        out.push_back(j);
    }
    return out;
}

inline std::vector<std::string> KeysOf(const vel::Json& object) {
    std::vector<std::string> keys;
    for (auto& [k, v] : object.items()) keys.push_back(k);
    return keys;
}

class SdkFixture : public ::testing::Test {
  protected:
    // Latencies chosen so frame counts are whole: 1 s = 60 frames.
    static vel::sdk::SdkOptions DefaultOptions() {
        vel::sdk::SdkOptions o;
        o.adLoadLatency = 1.0;
        o.sdkInitLatency = 0.5;
        o.fetchLatency = 0.5;
        o.rewardAfter = 2.0;
        o.mrecRefreshInterval = 10.0;
        return o;
    }
    void Start(vel::sdk::SdkOptions options = DefaultOptions()) {
        dir = FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        if (options.dataDir.empty()) options.dataDir = dir;
        engine = std::make_unique<vel::Engine>();
        vel::Resources::SetRoot(veltest::TestAssets());  // the ads' generated pictures
        sims = &vel::sdk::SimulatedSdks::Install(*engine, options, TestKeys());
        mainThread = std::this_thread::get_id();
    }
    void TearDown() override {
        engine.reset();
        if (!dir.empty()) fs::remove_all(dir);
    }
    void Frames(int n) { engine->Run(n); }
    void Seconds(double s) { engine->Run(static_cast<int>(std::lround(s * 60))); }
    // A tap at screen pixels from the top-left: down in one frame, up in the next.
    void Tap(float x, float yTop) {
        auto& in = vel::Input::Get();
        const vel::Vec2 p = in.FromTopLeft({x, yTop});
        in.PointerDown(p);
        in.PointerUp(p);
        Frames(2);
    }
    void TapCloseButton() {
        auto r = sims->screen().closeButton();
        Tap(r.x + r.w / 2.0f, r.y + r.h / 2.0f);
    }

    fs::path dir;
    std::unique_ptr<vel::Engine> engine;
    vel::sdk::SimulatedSdks* sims = nullptr;
    std::thread::id mainThread;
};

}  // namespace sdktest
