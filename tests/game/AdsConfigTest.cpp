// Remote ad configuration: the records, choosing by version, the stored
// preference, the Firebase start-up and the analytics front.
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "engine/sdk/SdkKeys.h"
#include "game/ads/GameEvent.h"

using namespace vel;
using adstest::AdsFixture;
using adstest::Count;
using adstest::IndexOf;

namespace {

// Reads the raw preference text directly. Going through FirebaseManager::ConfigAds() instead would
// alter what is being observed, because that read writes the defaults when the key is absent.
std::string Stored() { return Engine::Get().preferences().GetString(FirebaseManager::CONFIG_ADS_VERSION); }

// Sets just the two fields the tests choose by, and everything else keeps its default. The capping
// works as a marker: tests give records different values, so the number read back tells which
// record was picked.
ConfigAds Record(const std::string& version, float capping) {
    ConfigAds r;
    r.Version = version;
    r.InterCappingTime = capping;
    return r;
}

// A parameter holding another type comes back as a marker text. The comparison then fails with a
// readable value, where std::get on the wrong alternative would throw.
std::string TextOf(const sdk::AnalyticsParameter& p) {
    return std::holds_alternative<std::string>(p.value) ? std::get<std::string>(p.value) : "<not text>";
}

}  // namespace

// Records -----------------------------------------------------------------------

TEST(AdsConfigRecords, DefaultsComeFromTheBuildAndTwoRecordsMakeANewList) {
    const ConfigAds r;
    const auto keys = sdk::SdkKeys::FromBuild();
    EXPECT_EQ(r.Version, "1.0.0");
    EXPECT_EQ(r.InterCappingTime, 15);
    EXPECT_EQ(r.TimeLoading, 15);
    EXPECT_EQ(r.TimeRefreshBanner, 30);
    EXPECT_EQ(r.IDInter, keys.admobInterUnit);
    EXPECT_EQ(r.IDInterAOA, keys.admobInterAoaUnit);
    EXPECT_EQ(r.IDOpenAds, keys.admobOpenUnit);
    EXPECT_EQ(r.IDNative, keys.admobNativeUnit);
    for (bool on : {r.TurnOnBannerCollap, r.TurnOnBannerMrec, r.TurnOnInterAOA, r.TurnOnInter, r.TurnOnReward,
                    r.TurnOnNative, r.TurnOnOpenAds, r.ShowInterAOAWelcome})
        EXPECT_TRUE(on);
    // Two records is also what an empty or missing list reads as further down, so a change to this
    // default list changes those cases too.
    EXPECT_EQ(ConfigAdsVersion{}.LstConfigAds.size(), 2u);
}

TEST(AdsConfigRecords, JsonKeepsTheFieldOrderAndReadsBack) {
    ConfigAdsVersion v;
    v.LstConfigAds = {Record("2.0.0", 30)};
    // A value that differs from the default is needed for the round trip: a reader that ignored
    // the key would otherwise fill in true and still compare equal.
    v.LstConfigAds[0].TurnOnNative = false;
    const std::string text = v.ToJson();
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    // It fixes both the key order and the number form: whole floats keep a decimal, 30 being
    // written as 30.0.
    EXPECT_EQ(
        text.rfind("{\"LstConfigAds\":[{\"Version\":\"2.0.0\",\"InterCappingTime\":30.0,\"TimeLoading\":15.0,", 0), 0u)
        << text;
    EXPECT_LT(text.find("\"IDOpenAds\""), text.find("\"TurnOnBannerCollap\""));
    // A failed parse holds no value and so compares unequal to v. This one check covers both that
    // the text parses and that every compared field survives.
    EXPECT_EQ(ConfigAdsVersion::FromJson(text), v);
}

TEST(AdsConfigRecords, MissingKeysTakeTheDefaultsAndAnEmptyListReadsAsTheDefaults) {
    struct Case {
        const char* text;
        size_t records;
        float firstCapping;
        bool firstNative;
    };
    // A list with records is kept at its own length, so one record stays one and is not padded to
    // two. In the second row the empty object takes capping 15 from the defaults, and the 5
    // belongs to the record after it. An empty list and an absent list both become the two default
    // records.
    const Case cases[] = {
        {R"({"LstConfigAds":[{"Version":"1.0.0","TurnOnNative":false}]})", 1, 15, false},
        {R"({"LstConfigAds":[{}, {"InterCappingTime":5}]})", 2, 15, true},
        {R"({"LstConfigAds":[]})", 2, 15, true},
        {R"({})", 2, 15, true},
    };
    for (const auto& c : cases) {
        auto parsed = ConfigAdsVersion::FromJson(c.text);
        // This and the size check are ASSERTs because the lines after them dereference the result
        // and index record 0.
        ASSERT_TRUE(parsed) << c.text;
        ASSERT_EQ(parsed->LstConfigAds.size(), c.records) << c.text;
        EXPECT_EQ(parsed->LstConfigAds[0].InterCappingTime, c.firstCapping) << c.text;
        EXPECT_EQ(parsed->LstConfigAds[0].TurnOnNative, c.firstNative) << c.text;
        // None of the texts names IDInter, so in each case the value has to come from the record's
        // defaults.
        EXPECT_EQ(parsed->LstConfigAds[0].IDInter, ConfigAds{}.IDInter) << c.text;
    }
}

TEST(AdsConfigRecords, TextThatIsNotAConfigurationDoesNotParse) {
    // The texts fail at successive depths: no document, no JSON, the wrong top-level type, a null
    // list, records that are not objects, and a field of the wrong type. A null list is an error,
    // unlike a missing or empty one, which reads as the defaults.
    for (const char* text : {"", "not json", "[]", R"({"LstConfigAds":null})", R"({"LstConfigAds":[1,2]})",
                             R"({"LstConfigAds":[{"InterCappingTime":"soon"}]})"}) {
        // Declared inside the loop so that a message left by an earlier text cannot satisfy the
        // check for a later one.
        std::string error;
        EXPECT_FALSE(ConfigAdsVersion::FromJson(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(AdsConfigRecords, TheRecordOfTheRunningVersionIsChosenElseTheFirst) {
    ConfigAdsVersion v;
    // The version 1.0.0 appears twice to show that the first match wins, giving 20 and not 30. The
    // leading 0.9.0 record supplies 10, the value that marks the fallback.
    v.LstConfigAds = {Record("0.9.0", 10), Record("1.0.0", 20), Record("1.0.0", 30)};
    struct Case {
        const char* version;
        float capping;
    };
    // Versions are compared as exact text. A trailing space or the shorter 1.0 does not match
    // 1.0.0, and 2.0.0 does not settle for the nearest lower version: all of these fall back to
    // the first record with 10.
    for (const Case& c :
         {Case{"1.0.0", 20}, Case{"0.9.0", 10}, Case{"2.0.0", 10}, Case{"1.0.0 ", 10}, Case{"1.0", 10}, Case{"", 10}})
        EXPECT_EQ(v.Choose(c.version).InterCappingTime, c.capping) << '"' << c.version << '"';
}

// Stored preference ------------------------------------------------------------

class AdsConfigStore : public AdsFixture {};

TEST_F(AdsConfigStore, FirstReadWithNothingStoredGivesTheDefaultsAndStoresThem) {
    EXPECT_FALSE(engine.preferences().HasKey("config_ads_version"));
    // This read has a side effect: finding no key, it stores a default list. That is why the key
    // is absent before this line and present after it.
    const ConfigAds config = FirebaseManager::ConfigAds();
    EXPECT_EQ(config, ConfigAds{});
    ASSERT_TRUE(engine.preferences().HasKey("config_ads_version"));
    EXPECT_EQ(ConfigAdsVersion::FromJson(Stored()), ConfigAdsVersion{});
    // Written to the file as well: a later start finds it.
    EXPECT_NE(gametest::ReadText(data / "preferences.json").find("config_ads_version"), std::string::npos);
}

TEST_F(AdsConfigStore, EveryReadChoosesAfreshFromWhatIsStored) {
    StoreConfig(Record("1.0.0", 20));
    EXPECT_EQ(FirebaseManager::ConfigAds().InterCappingTime, 20);
    ConfigAdsVersion v;
    // The record for another version comes first, so picking by position would give 40. Getting 25
    // shows that the new list was read and that the version was matched in it.
    v.LstConfigAds = {Record("0.1.0", 40), Record("1.0.0", 25)};
    FirebaseManager::SetConfigAdsVersion(v);
    EXPECT_EQ(FirebaseManager::ConfigAds().InterCappingTime, 25) << "nothing cached";
}

TEST_F(AdsConfigStore, StoredTextThatDoesNotParseStaysAndTheDefaultsApply) {
    engine.preferences().SetString("config_ads_version", "{broken");
    // Read twice on purpose: the second read meets the same broken text and would raise the
    // warning count below to 2 if each failure were reported.
    EXPECT_EQ(FirebaseManager::ConfigAds(), ConfigAds{});
    EXPECT_EQ(FirebaseManager::ConfigAds(), ConfigAds{});
    EXPECT_EQ(Stored(), "{broken") << "left for a later fix, not overwritten";
    size_t warnings = 0;
    for (const auto& l : log.ring().Lines())
        if (l.level == LogLevel::Warning && l.text.find("config_ads_version") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1u) << "warned once, not at every ad decision";
}

// Start-up ------------------------------------------------------------------------

class AdsFirebaseStartup : public AdsFixture {
  protected:
    // Returns with the dependency check still unanswered. The test then releases the stages
    // itself, in this order: Answer, CompleteSetDefaults, CompleteFetch, CompleteActivate. Each
    // stage is requested when the one before it has ended, so they cannot be completed in another
    // order.
    FirebaseManager* Start() {
        auto* fm = Build<FirebaseManager>(AdsTemplates::kFirebaseManager);
        engine.Step();  // its first frame asks for the dependency check
        return fm;
    }
};

TEST_F(AdsFirebaseStartup, RunsDefaultsFetchAndActivationAndStoresTheActivatedText) {
    ConfigAdsVersion remote;
    // Three different cappings keep the sources apart: 20 is the stored record, 42 the remote
    // record for the running version, and 5 the remote record that choosing by position would
    // give.
    remote.LstConfigAds = {Record("0.5.0", 5), Record("1.0.0", 42)};
    fakes.remoteConfig.server["config_ads_version"] = remote.ToJson();
    StoreConfig(Record("1.0.0", 20));
    FirebaseManager* fm = Start();

    ASSERT_EQ(fakes.firebase.pending.size(), 1u);
    fakes.firebase.Answer(sdk::DependencyStatus::Available);
    EXPECT_TRUE(fm->IsInitialized());
    // The registered default is compared as parsed records, not as text, and at() throws if the
    // key was not registered at all.
    EXPECT_EQ(ConfigAdsVersion::FromJson(fakes.remoteConfig.defaults.at("config_ads_version")), ConfigAdsVersion{})
        << "the default registered is a new default configuration";
    EXPECT_TRUE(fakes.remoteConfig.pendingFetches.empty()) << "the fetch waits for the defaults";

    fakes.remoteConfig.CompleteSetDefaults();
    // Exactly one fetch is expected, with a cache expiry of zero. In Remote Config that asks the
    // server even when recently fetched values are still held.
    EXPECT_EQ(fakes.remoteConfig.fetchExpiries, std::vector<double>{0.0});
    EXPECT_FALSE(fm->IsConfigFetched());

    fakes.remoteConfig.CompleteFetch();
    EXPECT_TRUE(fm->IsConfigFetched()) << "set when the fetch ends, before activation";
    // A finished fetch does not change what ads read. Code that waits for IsConfigFetched can
    // therefore still see the old record until activation has stored the new text.
    EXPECT_EQ(FirebaseManager::ConfigAds().InterCappingTime, 20) << "the gap still reads the stored record";

    fakes.remoteConfig.CompleteActivate();
    EXPECT_EQ(FirebaseManager::ConfigAds().InterCappingTime, 42);

    const char* order[] = {"FirebaseManager-Init-Available",
                           "FirebaseManager-InitializeRemoteConfig-SetDefaultValue",
                           "FirebaseManager-InitializeRemoteConfig-TaskIsCompleted",
                           "FirebaseManager - Fetch",
                           "FirebaseManager-Fetch-Completed",
                           "FirebaseManager-Fetch-Active-Completed",
                           "FirebaseManager-Fetch-Active-Completed-End"};
    // Starting at -1 lets the first line sit at index 0. Every following line must then have a
    // strictly larger index than the one before it.
    int last = -1;
    for (const char* line : order) {
        const int at = IndexOf(log, line);
        EXPECT_GT(at, last) << line;
        last = at;
    }
}

TEST_F(AdsFirebaseStartup, UnavailableDependenciesStopTheStartUp) {
    FirebaseManager* fm = Start();
    fakes.firebase.Answer(sdk::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(Count(log, "FirebaseManager-Init-NonAvailable: UnavailableMissing"), 1u);
    EXPECT_FALSE(fm->IsInitialized());
    EXPECT_FALSE(fm->IsConfigFetched());
    // No defaults and no pending fetch show that the remote configuration was not touched at all,
    // rather than started and then abandoned.
    EXPECT_TRUE(fakes.remoteConfig.defaults.empty());
    EXPECT_TRUE(fakes.remoteConfig.pendingFetches.empty());
    EXPECT_EQ(FirebaseManager::ConfigAds(), ConfigAds{}) << "the built-in configuration applies";
}

TEST_F(AdsFirebaseStartup, AFailedFetchStillActivatesAndStoresTheRegisteredDefault) {
    StoreConfig(Record("1.0.0", 20));
    Start();
    fakes.firebase.Answer(sdk::DependencyStatus::Available);
    fakes.remoteConfig.CompleteSetDefaults();
    fakes.remoteConfig.CompleteFetch({sdk::TaskResult::Status::Faulted, "no network"});
    // The faulted fetch is followed by an activation request just like a good one, so the failure
    // alone does not end the start-up.
    ASSERT_EQ(fakes.remoteConfig.pendingActivates.size(), 1u);
    fakes.remoteConfig.CompleteActivate();
    // The stored capping of 20 is replaced here and reads as 15 again. With no server value ever
    // activated, the client hands back the registered default, and that text is stored like any
    // other.
    EXPECT_EQ(FirebaseManager::ConfigAds(), ConfigAds{}) << "nothing activated before: the default is read and stored";
}

TEST_F(AdsFirebaseStartup, RemoteTextThatDoesNotParseLeavesTheStoredConfiguration) {
    StoreConfig(Record("1.0.0", 20));
    // The text breaks off inside the list, so the whole configuration is rejected and the stored
    // 20 stays. Nothing is taken from the part before the error.
    fakes.remoteConfig.server["config_ads_version"] = "{\"LstConfigAds\": oops";
    Start();
    fakes.firebase.Answer(sdk::DependencyStatus::Available);
    fakes.remoteConfig.CompleteSetDefaults();
    fakes.remoteConfig.CompleteFetch();
    fakes.remoteConfig.CompleteActivate();
    EXPECT_EQ(FirebaseManager::ConfigAds().InterCappingTime, 20);
    // The closing line is still logged, so a rejected text skips the storing without cutting the
    // sequence short.
    EXPECT_EQ(Count(log, "FirebaseManager-Fetch-Active-Completed-End"), 1u);
}

TEST_F(AdsFirebaseStartup, RemoteValuesAreReadThroughTheClient) {
    // Assigning the whole map leaves the server without config_ads_version, so for that key the
    // client has just the registered default.
    fakes.remoteConfig.server = {{"n", "3.5"}, {"b", "true"}, {"s", "text"}};
    FirebaseManager* fm = Start();
    fakes.firebase.Answer(sdk::DependencyStatus::Available);
    fakes.remoteConfig.CompleteSetDefaults();
    fakes.remoteConfig.CompleteFetch();
    fakes.remoteConfig.CompleteActivate();
    EXPECT_EQ(fm->GetStringValue("s", "fallback"), "text");
    EXPECT_EQ(fm->GetDoubleValue("n"), 3.5);
    EXPECT_EQ(fm->GetFloatValue("n"), 3.5f);
    // The same text, 3.5, is read as a whole number here, and the fraction is dropped rather than
    // rounded to 4.
    EXPECT_EQ(fm->GetLongValue("n"), 3);
    EXPECT_TRUE(fm->GetBooleanValue("b"));
    EXPECT_EQ(fm->GetStringValue("missing", "fallback"), "") << "the client's value, not the argument";
}

// Events -------------------------------------------------------------------------------

TEST(AdsGameEvent, AddStoresTextFormsInOrderAndReplacesInPlace) {
    GameEvent e = GameEvent::Create("ad_impression");
    // Add returns the event, so calls chain. The empty name is dropped, and the second currency
    // overwrites the first at its old place. Two entries remain after this line and four after the
    // next.
    e.Add("currency", "USD").Add("", "ignored").Add("value", 1234567 / 1000000.0).Add("currency", "EUR");
    e.Add("count", 2500).Add("on", true);
    ASSERT_EQ(e.eventParamaters.size(), 4u);
    EXPECT_EQ(e.eventParamaters[0], (std::pair<std::string, std::string>{"currency", "EUR"}));
    // The name comes first, then one pair on each line, with no line break at the end. The log
    // line for an event uses the same layout.
    EXPECT_EQ(e.ToString(), "ad_impression\ncurrency: EUR\nvalue: 1.234567\ncount: 2500\non: True");
}

TEST(AdsGameEvent, NumbersUseTheShortestTextThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    // The sum 0.1 + 0.2 is not the double nearest to 0.3, so it needs 17 digits to read back
    // unchanged. Whole numbers carry no decimal here, 15.0 giving 15, unlike the configuration's
    // JSON, which writes 15.0.
    for (const Case& c : {Case{1234567 / 1e6, "1.234567"}, Case{2500 / 1e6, "0.0025"}, Case{15.0, "15"},
                          Case{0.1 + 0.2, "0.30000000000000004"}, Case{-2.5, "-2.5"}})
        EXPECT_EQ(GameEvent::TextOf(c.value), c.text);
    // A float keeps its own shortest form (widening it first would print 0.10000000149011612).
    for (const auto& [value, text] : {std::pair{0.1f, "0.1"}, std::pair{131.25f, "131.25"}, std::pair{15.f, "15"}})
        EXPECT_EQ(GameEvent::TextOf(value), text) << text;
    EXPECT_EQ(GameEvent::TextOf(false), "False");
}

TEST_F(AdsConfigStore, AdmobRevenueEventCarriesItsSixTextParametersInOrder) {
    sdk::AdValue paid;
    // AdMob counts ad values in millionths of a currency unit, so 1234567 must appear in the event
    // as 1.234567.
    paid.value = 1234567;
    paid.currencyCode = "EUR";
    FirebaseManager::LogEventRevenuneAdmob(paid, "unit-1", "interstitial");
    ASSERT_EQ(fakes.analytics.events.size(), 1u);
    const auto& e = fakes.analytics.events[0];
    EXPECT_EQ(e.name, "ad_impression");
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& p : e.parameters) got.emplace_back(p.name, TextOf(p));
    // Pairs in a vector are compared so that the order counts as well as the content. A parameter
    // sent as a number would show up as the marker from TextOf.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"ad_platform", "admob"},
                                                                     {"ad_source", "AdMob"},
                                                                     {"ad_unit_name", "unit-1"},
                                                                     {"ad_format", "interstitial"},
                                                                     {"currency", "USD"},
                                                                     {"value", "1.234567"}}));
    EXPECT_EQ(Count(log,
                    "[FirebaseAnalytics] Log Event: ad_impression\nad_platform: admob\nad_source: AdMob\n"
                    "ad_unit_name: unit-1\nad_format: interstitial\ncurrency: USD\nvalue: 1.234567"),
              1u);
}
