#pragma once
// Shared by the ads tests: an engine on the fixed clock with the SDK test
// doubles, a private data folder, a player record, and the ad managers built
// from their templates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/sdk/FakeSdks.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AdsTemplates.h"
#include "game/ads/ApplovinManager.h"
#include "game/ads/FirebaseManager.h"
#include "game/core/DataManager.h"
#include "game/core/MainThreadDispatcher.h"

namespace adstest {

inline vel::EngineConfig Config(const std::filesystem::path& data, std::string version = "1.0.0") {
    vel::EngineConfig c = gametest::ConfigWithData(data);
    c.version = std::move(version);
    return c;
}

// Lines of the log with exactly this text.
inline size_t Count(vel::ScopedLogCapture& log, const std::string& text) { return gametest::CountLines(log, text); }

// Index of the first line with this text, or -1.
inline int IndexOf(vel::ScopedLogCapture& log, const std::string& text) {
    auto lines = log.ring().Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text == text) return static_cast<int>(i);
    return -1;
}

class AdsFixture : public ::testing::Test {
  protected:
    explicit AdsFixture(std::string version = "1.0.0")
        : engine(Config(data.path(), std::move(version))), fakes(vel::sdk::FakeSdks::Install(engine)) {
        AdsTemplates::Register();
    }

    // A DataManager whose record says this launch count (and RateGame) once
    // its first frame has run (it adds this launch to the saved count); steps one frame.
    DataManager* AddPlayer(int timeOpenApp = 1, bool rateGame = true) {
        PlayerData saved;
        saved.TimeOpenApp = timeOpenApp - 1;
        saved.RateGame = rateGame;
        gametest::WriteText(data / DataManager::FILE_DATA_NAME, saved.ToJson());
        auto* dm = vel::Node::Create("DataManager")->AddComponent<DataManager>();
        engine.Step();
        return dm;
    }
    // Stores a configuration with one record for the running version.
    void StoreConfig(const ConfigAds& record) {
        ConfigAdsVersion v;
        v.LstConfigAds = {record};
        FirebaseManager::SetConfigAdsVersion(v);
    }
    template <class T>
    T* Build(const char* path) {
        return vel::Instantiate<T>(*vel::Templates::Find(path));
    }
    AdmobManager* BuildAdmob(bool waitingFirebase = false) {
        auto* m = Build<AdmobManager>(AdsTemplates::kAdmobManager);
        m->waitingFirebase = waitingFirebase;
        return m;
    }
    ApplovinManager* BuildApplovin() { return Build<ApplovinManager>(AdsTemplates::kApplovinManager); }
    void AddDispatcher() { vel::Node::Create("MainThreadDispatcher")->AddComponent<MainThreadDispatcher>(); }

    // Steps whole seconds of the fixed clock (60 frames a second).
    void StepSeconds(double seconds) { engine.Run(static_cast<int>(seconds * 60 + 0.5)); }
    float Now() const { return static_cast<float>(vel::Time::realtimeSinceStartup()); }

    gametest::TempDir data;
    vel::Engine engine;
    vel::sdk::FakeSdks fakes;
    vel::ScopedLogCapture log;
};

}  // namespace adstest
