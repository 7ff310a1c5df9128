// The simulated Firebase client: the dependency check and Remote Config with
// its JSON-file server, latency, cache expiry and unavailable mode.
#include "engine/core/Log.h"
#include "engine/sdk/FirebaseApp.h"
#include "engine/sdk/FirebaseRemoteConfig.h"
#include "engine/sdk/sim/SimRemoteConfig.h"
#include "sdk_support.h"

using namespace vel;
using namespace vel::sdk;
using sdktest::SdkFixture;
namespace fs = std::filesystem;

namespace {

// Runs the simulated Remote Config against a JSON file that plays the server. The file has its own
// folder outside the engine's data folder, and a test can rewrite or delete it while the engine
// runs.
class RemoteConfigSim : public SdkFixture {
  protected:
    void StartWith(const std::string& serverText, bool unavailable = false) {
        auto o = DefaultOptions();
        server = sdktest::FreshDir("server") / "remote.json";
        // The file is on disk before the engine starts; the temporary stream closes at the end of
        // the statement.
        if (!serverText.empty()) std::ofstream(server) << serverText;
        o.remoteConfigFile = server;
        o.remoteConfigUnavailable = unavailable;
        Start(o);
    }
    void TearDown() override {
        // The engine goes before the server folder it reads from. A second call does no harm to a
        // test that has already torn down by hand: the engine pointer is empty and the folders are
        // gone.
        SdkFixture::TearDown();
        fs::remove_all(server.parent_path());
    }
    FirebaseRemoteConfig& rc() { return *engine->Service<FirebaseRemoteConfig>(); }
    // Fetch then activate, stepping until both have answered.
    TaskResult FetchAndActivate(double expiry = 0, bool* changed = nullptr) {
        std::optional<TaskResult> fetched;
        // The callbacks write to locals through references, so they have to run inside the Seconds
        // call below. Activate is asked for even when the fetch failed, which lets the failure
        // cases check that nothing new applies.
        rc().Fetch(expiry, [&](const TaskResult& r) {
            fetched = r;
            rc().Activate([&](bool c, const TaskResult&) {
                if (changed) *changed = c;
            });
        });
        // 36 frames: 30 for the half-second fetch latency and the rest for the answer to Activate.
        Seconds(0.6);
        EXPECT_TRUE(fetched);
        // EXPECT does not stop the function, so a missing answer returns an empty result instead
        // of reading an empty optional.
        return fetched.value_or(TaskResult{});
    }
    fs::path server;
};

TEST_F(RemoteConfigSim, FetchedValuesApplyOnlyOnceActivated) {
    StartWith(R"({"config_ads_version": {"LstConfigAds": []}, "title": "spring", "cap": "15"})");
    rc().SetDefaults({{"title", "winter"}, {"only_default", "d"}}, {});
    Frames(1);
    EXPECT_EQ(rc().GetValue("title").StringValue(), "winter");
    EXPECT_EQ(rc().GetValue("title").source, ValueSource::DefaultValue);

    std::optional<TaskResult> fetched;
    rc().Fetch(0, [&](const TaskResult& r) { fetched = r; });
    EXPECT_EQ(rc().lastFetchStatus(), LastFetchStatus::Pending);
    // The fetch latency is 0.5 s, or 30 frames: after 29 there must be no answer, and the 30th
    // brings it.
    Frames(29);
    EXPECT_FALSE(fetched);
    Frames(1);
    ASSERT_TRUE(fetched);
    EXPECT_TRUE(fetched->succeeded());
    EXPECT_EQ(rc().GetValue("title").StringValue(), "winter");  // fetched, not active yet

    std::optional<bool> changed;
    rc().Activate([&](bool c, const TaskResult&) { changed = c; });
    Frames(1);
    // Comparing the optional itself also fails when the callback did not run.
    EXPECT_EQ(changed, true);
    EXPECT_EQ(rc().GetValue("title").StringValue(), "spring");
    EXPECT_EQ(rc().GetValue("title").source, ValueSource::RemoteValue);
    // The server file has a blank after the colon and the value read back has none: an object is
    // written out again in compact form, not copied letter by letter.
    EXPECT_EQ(rc().GetValue("config_ads_version").StringValue(), R"({"LstConfigAds":[]})");  // JSON kept as text
    // The server sends "15" as a JSON string; it becomes a number when it is read.
    EXPECT_EQ(rc().GetValue("cap").LongValue(), 15);
    // The three sources in turn: a key the server does not send keeps its default, and one that
    // nobody knows gives an empty static value.
    EXPECT_EQ(rc().GetValue("only_default").source, ValueSource::DefaultValue);
    EXPECT_EQ(rc().GetValue("missing").source, ValueSource::StaticValue);
    EXPECT_EQ(rc().GetValue("missing").StringValue(), "");

    // Starts as true, so false below proves that the callback ran and wrote it.
    bool again = true;
    FetchAndActivate(0, &again);
    EXPECT_FALSE(again);  // the same values: nothing changed
}

TEST_F(RemoteConfigSim, CacheExpiryDecidesWhetherTheServerIsAsked) {
    StartWith(R"({"title": "spring"})");
    FetchAndActivate();
    // serverRequests belongs to the simulation, not to the interface. The cast is unchecked and
    // relies on the fixture having installed the simulated client.
    auto& sim = static_cast<SimRemoteConfig&>(rc());
    EXPECT_EQ(sim.serverRequests(), 1);
    std::ofstream(server) << R"({"title": "summer"})";

    // Well under a second of engine time has passed since the first fetch, far less than 3600 s,
    // so the changed file must not be noticed.
    FetchAndActivate(3600);  // young cache: no request, old values
    EXPECT_EQ(sim.serverRequests(), 1);
    EXPECT_EQ(rc().GetValue("title").StringValue(), "spring");

    FetchAndActivate(0);  // expiry zero: always the server
    EXPECT_EQ(sim.serverRequests(), 2);
    EXPECT_EQ(rc().GetValue("title").StringValue(), "summer");
}

TEST_F(RemoteConfigSim, FailedFetchesKeepTheDefaultsAndSayWhy) {
    // Each row fails in one way: the service is switched off, the file is gone, the text does not
    // parse, or it parses to something other than an object.
    struct Case {
        const char* name;
        std::string text;
        bool unavailable;
        bool deleteFile;
    } cases[] = {
        {"unavailable", R"({"title": "spring"})", true, false},
        {"missing file", R"({"title": "spring"})", false, true},
        {"not json", "{title: spring", false, false},
        {"not an object", "[1, 2]", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.text, c.unavailable);
        // Has to follow StartWith, which writes the file. The path stays configured, and that
        // makes this a failure, unlike a start with no server file set at all.
        if (c.deleteFile) fs::remove(server);
        rc().SetDefaults({{"title", "winter"}}, {});
        // Opened after the start, so the count below covers the fetch and activation and not the
        // set-up.
        ScopedLogCapture log;
        TaskResult r = FetchAndActivate();
        EXPECT_EQ(r.status, TaskResult::Status::Faulted);
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(rc().lastFetchStatus(), LastFetchStatus::Failure);
        EXPECT_EQ(rc().GetValue("title").StringValue(), "winter");
        // Switched-off mode makes no claim about the log; the other three must warn exactly once.
        if (!c.unavailable) {
            EXPECT_EQ(log.ring().Count(LogLevel::Warning), 1u);
        }
        // Closes this case's engine and removes its folders, so the next StartWith begins with no
        // values carried over.
        TearDown();
    }
}

TEST_F(RemoteConfigSim, NoServerFileIsAServerWithoutValues) {
    // Plain Start leaves remoteConfigFile unset. The fetch then succeeds with nothing in it, so
    // the defaults stay in force.
    Start();
    rc().SetDefaults({{"k", "v"}}, {});
    TaskResult r = FetchAndActivate();
    EXPECT_TRUE(r.succeeded());
    EXPECT_EQ(rc().GetValue("k").source, ValueSource::DefaultValue);
    EXPECT_EQ(rc().Keys(), std::vector<std::string>{"k"});
}

TEST_F(RemoteConfigSim, DependencyCheckAnswersOnTheNextFrame) {
    Start();
    std::optional<DependencyStatus> status;
    engine->Service<FirebaseApp>()->CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
    // The answer must not arrive inside the call itself; callers can rely on their own code
    // finishing first.
    EXPECT_FALSE(status);
    Frames(1);
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_STREQ(ToString(DependencyStatus::UnavailableMissing), "UnavailableMissing");
}

// A number must fill the whole text apart from blanks around it: " 7 " is 7 but "12abc" is 0.
// LongValue drops the fraction, so "3.5" gives 3, and "1e3" gives 1000. For booleans "1", "true",
// "yes" and "on" are true, in capitals too for "TRUE", while "42" is false.
TEST(ConfigValueReads, TypedReadingsOfText) {
    struct Case {
        const char* text;
        long long asLong;
        double asDouble;
        bool asBool;
    } cases[] = {
        {"42", 42, 42, false},  {" 7 ", 7, 7, false},       {"3.5", 3, 3.5, false}, {"-2", -2, -2, false},
        {"abc", 0, 0, false},   {"", 0, 0, false},          {"true", 0, 0, true},   {"TRUE", 0, 0, true},
        {"1", 1, 1, true},      {"yes", 0, 0, true},        {"on", 0, 0, true},     {"false", 0, 0, false},
        {"12abc", 0, 0, false}, {"1e3", 1000, 1000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigValue v{c.text, ValueSource::RemoteValue};
        EXPECT_EQ(v.LongValue(), c.asLong);
        EXPECT_DOUBLE_EQ(v.DoubleValue(), c.asDouble);
        EXPECT_EQ(v.BooleanValue(), c.asBool);
    }
}

}  // namespace
