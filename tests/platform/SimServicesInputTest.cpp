// The simulated SDKs under hostile input and offline starts: a deeply nested
// server file, analytics text that is cut or not UTF-8, activated values that
// must survive a start without network.
#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/sdk/AppsflyerSdk.h"
#include "engine/sdk/FirebaseAnalytics.h"
#include "engine/sdk/FirebaseRemoteConfig.h"
#include "engine/sdk/sim/SimRemoteConfig.h"
#include "sdk_support.h"

using namespace vel;
using namespace vel::sdk;
using sdktest::SdkFixture;
namespace fs = std::filesystem;

namespace {

// A fixture that can start the engine several times in one test on the same data folder, as an app
// is closed and opened again. What one start saves there, the next one finds.
class SimServicesInput : public SdkFixture {
  protected:
    void StartWith(const std::string& serverText, bool unavailable = false) {
        auto o = DefaultOptions();
        // Made on the first call and reused by later ones; a new folder each time would lose the
        // activated values that the offline test looks for.
        if (keep.empty()) keep = sdktest::FreshDir(std::string("keep_") + Name());
        o.dataDir = keep;
        o.remoteConfigFile = keep / "server.json";
        std::ofstream(o.remoteConfigFile, std::ios::binary | std::ios::trunc) << serverText;
        o.remoteConfigUnavailable = unavailable;
        // Start builds the new engine before its assignment frees the old one. Without this line
        // two engines would be alive at once during a restart.
        engine.reset();
        Start(o);
    }
    static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    void TearDown() override {
        // The engine closes before its data folder is deleted. A test that did not use StartWith
        // leaves keep empty and there is nothing to remove.
        SdkFixture::TearDown();
        if (!keep.empty()) fs::remove_all(keep);
    }
    FirebaseRemoteConfig& rc() { return *engine->Service<FirebaseRemoteConfig>(); }
    TaskResult FetchAndActivate() {
        std::optional<TaskResult> fetched;
        rc().Fetch(0, [&](const TaskResult& r) {
            fetched = r;
            // Activates after a failed fetch as well, so the tests can check that this changes
            // nothing.
            rc().Activate([](bool, const TaskResult&) {});
        });
        // 36 frames, enough for the 30 of the fetch latency and the activation after it.
        Seconds(0.6);
        EXPECT_TRUE(fetched);
        return fetched.value_or(TaskResult{});
    }
    fs::path keep;
};

TEST_F(SimServicesInput, ADeeplyNestedServerFileIsRefusedWithAReason) {
    struct Case {
        const char* name;
        std::string text;
    };
    // In both texts "cap" is valid and comes before the deep part. A reader that kept what it had
    // read up to the limit would show 42 instead of the default 15.
    const Case cases[] = {
        {"200000 levels under an unrelated key",
         R"({"cap":"42","other":)" + std::string(200000, '[') + std::string(200000, ']') + "}"},
        {"objects 500 deep",
         [] {
             std::string s = R"({"cap":"42","o":)";
             // Every round opens one more object inside the last. The 500 closing braces match
             // them and the final one closes the outer object, so depth is the only thing wrong
             // with the text.
             for (int i = 0; i < 500; ++i) s += R"({"k":)";
             return s + "1" + std::string(500, '}') + "}";
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.text);
        ScopedLogCapture log;
        rc().SetDefaults({{"cap", "15"}}, {});
        const TaskResult r = FetchAndActivate();
        EXPECT_FALSE(r.succeeded());
        EXPECT_NE(r.error.find("nested deeper than"), std::string::npos) << r.error;
        EXPECT_EQ(rc().GetValue("cap").StringValue(), "15") << "nothing of the refused file applies";
    }
}

TEST_F(SimServicesInput, AnalyticsTextIsCutAtACharacterAndBadBytesAreReplaced) {
    struct Case {
        const char* name;
        std::string value;
        std::string kept;
    };
    const std::string hoa = "\xC3\xA1";  // "á", two bytes
    // The limit is 100 characters, not bytes. 99 letters and "á" are 101 bytes and stay, while the
    // "b" after them is the 101st character and goes. 60 two-byte characters, 120 bytes, stay
    // whole; 120 three-byte ones are cut to 100. A byte that is not UTF-8 becomes the replacement
    // character EF BF BD. The last literals are split because a hex escape would otherwise take in
    // the "c" and "d" that follow.
    const Case cases[] = {
        {"99 ASCII then a two-byte character", std::string(99, 'a') + hoa + "b", std::string(99, 'a') + hoa},
        {"50 two-byte characters",
         [&] {
             std::string s;
             for (int i = 0; i < 60; ++i) s += hoa;
             return s;
         }(),
         [&] {
             std::string s;
             for (int i = 0; i < 60; ++i) s += hoa;
             return s;
         }()},
        {"120 three-byte characters cut to 100",
         [] {
             std::string s;
             for (int i = 0; i < 120; ++i) s += "\xE1\xBB\x87";  // "ệ"
             return s;
         }(),
         [] {
             std::string s;
             for (int i = 0; i < 100; ++i) s += "\xE1\xBB\x87";
             return s;
         }()},
        {"a stray byte",
         "ab\xFF"
         "cd",
         "ab\xEF\xBF\xBD"
         "cd"},
    };
    StartWith("{}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the file with this case's event alone, so exactly one line is expected below.
        fs::remove(keep / "analytics.jsonl");
        engine->Service<FirebaseAnalytics>()->LogEvent("probe", {{"t", c.value}});
        // No frame runs in between: the event has to be in the file when LogEvent returns.
        const auto lines = sdktest::ReadJsonLines(keep / "analytics.jsonl");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["parameters"]["t"].get<std::string>(), c.kept);
    }
}

TEST_F(SimServicesInput, AnOfflineStartWorksWithTheLastActivatedValues) {
    StartWith(R"({"cap":"42"})");
    rc().SetDefaults({{"cap", "15"}}, {});
    ASSERT_TRUE(FetchAndActivate().succeeded());
    EXPECT_EQ(rc().GetValue("cap").StringValue(), "42");

    // The server text changes to 99 as well, so the 42 read below can come only from the values
    // saved by the previous start.
    StartWith(R"({"cap":"99"})", /*unavailable=*/true);  // the next start, offline
    rc().SetDefaults({{"cap", "15"}}, {});
    EXPECT_FALSE(FetchAndActivate().succeeded());
    EXPECT_EQ(rc().GetValue("cap").StringValue(), "42");
    // Restored values count as remote ones and go before the default of 15.
    EXPECT_EQ(rc().GetValue("cap").source, ValueSource::RemoteValue);

    // Cut off in the middle of the JSON while the engine still runs. The check below also depends
    // on that engine not writing the file again as it closes.
    std::ofstream(keep / SimRemoteConfig::kActiveFileName, std::ios::trunc) << "{\"cap\":";
    // Opened before the restart, since the damaged file is read, and warned about, while starting.
    ScopedLogCapture log;
    StartWith("{}", true);
    rc().SetDefaults({{"cap", "15"}}, {});
    EXPECT_EQ(rc().GetValue("cap").StringValue(), "15") << "a damaged file of activated values is ignored";
    EXPECT_GE(log.ring().Count(LogLevel::Warning), 1u);
}

}  // namespace

// A second instance (the data folder held by another) keeps its analytics and
// attribution records in memory: it appends nothing to the first one's files.
TEST_F(SimServicesInput, ASecondInstanceAppendsNothingToTheRecordsOfTheFirst) {
    // Records reach the disk exactly when nobody else holds the folder.
    struct Case {
        bool heldByAnother;
        bool written;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.heldByAnother ? "held by another" : "its own");
        const fs::path data = sdktest::FreshDir(std::string("second_") + Name());
        // Plays the other running instance. It takes the folder before the engine is made and
        // keeps it until the checks are done.
        DataFolder first;
        if (c.heldByAnother) {
            ASSERT_EQ(first.Open(data), DataFolder::Status::Writable);
        }
        engine.reset();
        // Start() is not used because it builds an engine without a config; here the engine itself
        // must be given the folder, to find out whether it may write there.
        EngineConfig config;
        config.dataDir = data;
        engine = std::make_unique<Engine>(config);
        auto o = DefaultOptions();
        o.dataDir = data;
        sims = &SimulatedSdks::Install(*engine, o, sdktest::TestKeys());
        engine->Service<FirebaseAnalytics>()->LogEvent("probe", {{"t", "x"}});
        auto* appsflyer = engine->Service<AppsflyerSdk>();
        appsflyer->InitSdk("key", "app");
        appsflyer->StartSdk();
        appsflyer->SendEvent("probe", {});
        // Checked while the engine is alive, so the records must be written, or held back, as the
        // events come in.
        EXPECT_EQ(fs::exists(data / "analytics.jsonl"), c.written);
        EXPECT_EQ(fs::exists(data / "attribution.jsonl"), c.written);
        // The engine and then the first holder let go of the folder before it is deleted.
        engine.reset();
        first.Close();
        fs::remove_all(data);
    }
}
