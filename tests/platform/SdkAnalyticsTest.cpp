// Analytics and attribution records in analytics.jsonl / attribution.jsonl,
// and the secret keys never reaching a log line, a file or the screen.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/AppsflyerSdk.h"
#include "engine/sdk/FirebaseAnalytics.h"
#include "engine/sdk/MaxSdk.h"
#include "engine/sdk/SdkKeys.h"
#include "sdk_support.h"

using namespace vel;
using namespace vel::sdk;
using sdktest::KeysOf;
using sdktest::ReadJsonLines;
using sdktest::SdkFixture;
using Keys = std::vector<std::string>;

namespace {

// A test calls a simulated service, the service appends one JSON object per accepted record to its
// file under dir, and the test reads that file back and compares it field by field. SetUp starts
// the engine first, because the accessors look the services up in it. Tests move time with Seconds
// and Frames, which makes the time in a record predictable. A refused call shows as a captured
// warning and a line that is not there. The last test uses no engine and checks the ad unit keys
// built into the program.
class AnalyticsSim : public SdkFixture {
  protected:
    void SetUp() override { Start(); }
    FirebaseAnalytics& analytics() { return *engine->Service<FirebaseAnalytics>(); }
    AppsflyerSdk& appsflyer() { return *engine->Service<AppsflyerSdk>(); }
    // The file is parsed anew on each call, so a vector taken earlier does not grow; a test that
    // logs more has to call this again.
    std::vector<Json> AnalyticsLines() { return ReadJsonLines(dir / "analytics.jsonl"); }
    std::vector<Json> AttributionLines() { return ReadJsonLines(dir / "attribution.jsonl"); }
};

TEST_F(AnalyticsSim, EventsAreAppendedWithTheirParametersInOrder) {
    Seconds(1.5);
    analytics().LogEvent(
        "ad_impression",
        {{"ad_platform", "AppLovin"}, {"ad_unit_name", "U1"}, {"value", 0.0123}, {"currency", "USD"}, {"count", 3}});
    analytics().LogEvent("opencontinents", {{"name", "selection"}});
    analytics().SetUserProperty("theme", "spring");

    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    // Key lists are compared as vectors, so the order counts as well as the presence: the same
    // keys in another order fail.
    EXPECT_EQ(KeysOf(lines[0]), (Keys{"time", "event", "parameters"}));
    EXPECT_DOUBLE_EQ(lines[0]["time"].get<double>(), 1.5);
    EXPECT_EQ(lines[0]["event"], "ad_impression");
    EXPECT_EQ(KeysOf(lines[0]["parameters"]), (Keys{"ad_platform", "ad_unit_name", "value", "currency", "count"}));
    EXPECT_TRUE(lines[0]["parameters"]["ad_platform"].is_string());
    // Value types must survive the trip to disk: text stays a JSON string and 0.0123 stays a
    // number, neither quoted nor rounded.
    EXPECT_TRUE(lines[0]["parameters"]["value"].is_number_float());
    EXPECT_DOUBLE_EQ(lines[0]["parameters"]["value"].get<double>(), 0.0123);
    EXPECT_EQ(lines[0]["parameters"]["count"].get<int>(), 3);
    EXPECT_EQ(lines[1]["parameters"]["name"], "selection");
    // A user property shares the file with events but carries userProperty and value instead of
    // event and parameters, so the keys tell the two kinds apart.
    EXPECT_EQ(KeysOf(lines[2]), (Keys{"time", "userProperty", "value"}));
    EXPECT_EQ(lines[2]["value"], "spring");
}

// One bad name drops the whole event: the last case pairs a valid event name with a bad parameter
// name and still leaves no line.
TEST_F(AnalyticsSim, EventsTheServiceWouldRefuseAreDroppedWithAWarning) {
    struct Case {
        std::string event;
        std::string parameter;
    } cases[] = {
        {"", "p"},
        {"9lives", "p"},
        {"has space", "p"},
        {"firebase_reserved", "p"},
        {std::string(41, 'a'), "p"},
        {"fine", "bad-name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event + "/" + c.parameter);
        // A fresh capture per case keeps the expected count at one; a capture shared by the loop
        // would hold two warnings after the second case.
        ScopedLogCapture log;
        analytics().LogEvent(c.event, {{c.parameter, "v"}});
        EXPECT_EQ(log.ring().Count(LogLevel::Warning), 1u);
    }
    std::vector<AnalyticsParameter> many;
    // p0 to p25 are well-formed names, so it is their number, 26, that gets the event refused.
    for (int i = 0; i < 26; ++i) many.emplace_back("p" + std::to_string(i), i);
    analytics().LogEvent("too_many", many);
    EXPECT_TRUE(AnalyticsLines().empty());

    analytics().LogEvent("long_text", {{"t", std::string(150, 'x')}});  // cut, not refused
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["parameters"]["t"].get<std::string>().size(), 100u);
}

TEST_F(AnalyticsSim, AttributionRecordsWaitForStartAndKeepTheirOrder) {
    appsflyer().SetIsDebug(false);
    appsflyer().SendEvent("early", {});  // before start: kept
    appsflyer().InitSdk("dev", "app");
    // The revenue module may be started before the SDK itself. It adds no line of its own, which
    // is why four records are expected below.
    appsflyer().StartAdRevenue();
    Seconds(0.5);
    // Starting writes the start line first and then releases the kept event, so "early" lands at
    // index 1, ahead of events sent after the start.
    appsflyer().StartSdk();
    appsflyer().SendEvent("ad_displayed_banner", {});
    appsflyer().LogAdRevenue({"Admob", MediationNetwork::GoogleAdMob, "USD", 0.0025},
                             {{"AdUnitID", "U"}, {"ad_platform", "Admob"}, {"value", "2500"}, {"currency", "USD"}});

    auto lines = AttributionLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(KeysOf(lines[0]), (Keys{"time", "kind", "debug", "devKeySet", "appIdSet"}));
    EXPECT_EQ(lines[0]["kind"], "start");
    EXPECT_EQ(lines[0]["devKeySet"], true);
    EXPECT_EQ(lines[1]["name"], "early");
    EXPECT_EQ(KeysOf(lines[2]), (Keys{"time", "kind", "name", "values"}));
    EXPECT_EQ(lines[2]["name"], "ad_displayed_banner");
    EXPECT_TRUE(lines[2]["values"].empty());
    EXPECT_EQ(KeysOf(lines[3]),
              (Keys{"time", "kind", "monetizationNetwork", "mediationNetwork", "currency", "revenue", "parameters"}));
    EXPECT_EQ(lines[3]["mediationNetwork"], "GoogleAdMob");
    // The revenue stays a number while the parameter "value" stays the text "2500"; neither is
    // computed from the other.
    EXPECT_DOUBLE_EQ(lines[3]["revenue"].get<double>(), 0.0025);
    EXPECT_EQ(KeysOf(lines[3]["parameters"]), (Keys{"AdUnitID", "ad_platform", "value", "currency"}));
    EXPECT_EQ(lines[3]["parameters"]["value"], "2500");
}

TEST_F(AnalyticsSim, AdRevenueBeforeTheRevenueModuleStartsIsNotSent) {
    appsflyer().InitSdk("dev", "app");
    appsflyer().StartSdk();
    // Capturing begins after the start-up calls, so a warning counted here can come only from the
    // revenue call.
    ScopedLogCapture log;
    appsflyer().LogAdRevenue({"Admob", MediationNetwork::GoogleAdMob, "USD", 1.0}, {});
    EXPECT_EQ(log.ring().Count(LogLevel::Warning), 1u);
    EXPECT_EQ(AttributionLines().size(), 1u);  // the start line only
}

TEST_F(AnalyticsSim, SecretKeysNeverReachLogsFilesOrTheScreen) {
    const SdkKeys keys = sdktest::TestKeys();
    ScopedLogCapture log;
    auto& admob = *engine->Service<AdmobSdk>();
    auto& max = *engine->Service<MaxSdk>();
    admob.SetRaiseAdEventsOnMainThread(true);
    admob.Initialize({});
    max.InitializeSdk();
    appsflyer().SetIsDebug(true);  // debug logs every record
    appsflyer().InitSdk(keys.appsflyerDevKey, keys.appsflyerAppId);
    appsflyer().StartSdk();
    appsflyer().StartAdRevenue();
    appsflyer().SendEvent("ad_displayed_AOA", {});
    max.LoadInterstitial(keys.maxInterUnit);
    // The load is answered within this second; showing before that would put no ad on the screen,
    // and its texts would go unchecked.
    Seconds(1);
    max.ShowInterstitial(keys.maxInterUnit);
    Frames(2);

    std::string everything;
    for (auto& l : log.ring().Lines()) everything += l.text + "\n";
    for (auto& file : {dir / "attribution.jsonl", dir / "analytics.jsonl"})
        if (auto text = ReadFile(file)) everything += *text;
    for (auto* s : sims->screen().DrawList()) everything += s->network + s->format + s->caption;
    for (const std::string& secret : {keys.maxSdkKey, keys.appsflyerDevKey, keys.appsflyerAppId}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(everything.find(secret), std::string::npos);
    }
    // These two lines prove that the capture really saw the start-up messages. Without them the
    // search above would also pass on an empty log.
    EXPECT_TRUE(log.Contains("[SimMax] initialising (SDK key is set)"));
    EXPECT_TRUE(log.Contains("[SimAppsflyer] initialised (dev key is set)"));
}

TEST(SdkBuildKeys, AdUnitsDefaultToThePublicTestUnits) {
    const SdkKeys k = SdkKeys::FromBuild();
    const std::string testAccount = "ca-app-pub-3940256099942544/";
    for (const std::string& unit : {k.admobBannerUnit, k.admobMrecUnit, k.admobInterAoaUnit, k.admobInterUnit,
                                    k.admobRewardUnit, k.admobNativeUnit, k.admobOpenUnit}) {
        SCOPED_TRACE(unit);
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(unit.rfind("ca-app-pub-", 0), 0u);
    }
    // The interstitial unit alone decides whether the exact numbers are compared; a build with its
    // own unit there gets only the prefix and length checks.
    if (k.admobInterUnit.rfind(testAccount, 0) == 0) {  // a build with the defaults
        EXPECT_EQ(k.admobInterUnit, testAccount + "1033173712");
        EXPECT_EQ(k.admobOpenUnit, testAccount + "9257395921");
        EXPECT_EQ(k.admobRewardUnit, testAccount + "5224354917");
        EXPECT_EQ(k.admobBannerUnit, testAccount + "9214589741");
        EXPECT_EQ(k.admobNativeUnit, testAccount + "2247696110");
    }
    for (const std::string& unit : {k.maxInterUnit, k.maxRewardUnit, k.maxMrecUnit}) EXPECT_EQ(unit.size(), 16u);
}

}  // namespace
