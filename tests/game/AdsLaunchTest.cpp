// The end of GameManager's launch: consent, Started, the ad networks and the
// start-up interstitial watcher — on the test doubles, then end to end on
// the simulated SDKs with what lands in analytics.jsonl and attribution.jsonl.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "AdsTestSupport.h"
#include "engine/core/Json.h"
#include "engine/platform/TestPlatform.h"
#include "engine/sdk/SimulatedSdks.h"
#include "game/ads/AppsflyerManager.h"
#include "game/ads/GDPRScript.h"
#include "game/launch/GameManager.h"

using namespace vel;
using adstest::Count;
using adstest::IndexOf;

namespace {

// The template's factory makes a node under the given parent and lets add put the component on it.
// The lambda keeps the name as a bare pointer, so pass a string literal or something that lives as
// long as the template.
Template CoreTemplate(const char* name, std::function<void(Node*)> add) {
    return Template::Plain(name, [name, add](Node* parent) {
        Node* n = Node::Create(name, parent);
        add(n);
        return n;
    });
}

// The long-lived managers of the launch: the core ones the ads need, then the ads'.
struct LaunchManagers {
    Template data = CoreTemplate("DataManager", [](Node* n) { n->AddComponent<DataManager>(); });
    Template dispatcher =
        CoreTemplate("MainThreadDispatcher", [](Node* n) { n->AddComponent<MainThreadDispatcher>(); });
    // The list starts with the data manager and the dispatcher, ahead of the ad managers that need
    // them. It points at this object's own members, so the object has to stay alive and in place
    // while a launch is building from the list.
    std::vector<const Template*> List() {
        std::vector<const Template*> all{&data, &dispatcher};
        for (const Template* t : AdsTemplates::Launch()) all.push_back(t);
        return all;
    }
};

// Registers the test's "Logo" (the real one is the scene flow's) and a "Home".
GameManager* LoadLogoWithGameManager(Engine& engine, std::vector<const Template*> managers) {
    // Load runs the builder before it returns, so made is set by the time this function hands it
    // back. The builder holds a reference to this local, so Logo is to be loaded just once for
    // each engine.
    GameManager* made = nullptr;
    engine.scenes().Register("Logo", [&made, managers](Scene&) {
        Node* n = Node::Create("GameManager");
        made = n->AddComponent<GameManager>();
        // The list is set while the scene is being built, because callers run StartLaunchGame on
        // the returned manager straight afterwards.
        made->managers = managers;
        made->tutorialManager = nullptr;
    });
    engine.scenes().Register("Home", [](Scene&) { Node::Create("HomeRoot"); });
    engine.scenes().Load("Logo");
    return made;
}

// Must run before the launch, so that the save is in place when DataManager is created. The count
// covers earlier launches: 0 makes the coming launch the first, and 1 makes it the second.
void SavePlayer(const std::filesystem::path& dir, int launchesBefore, bool tutorialDone = true) {
    PlayerData p;
    p.TimeOpenApp = launchesBefore;
    p.isTutorial = tutorialDone;
    gametest::WriteText(dir / DataManager::FILE_DATA_NAME, p.ToJson());
}

// A line that does not parse is reported as a failure and skipped, and reading goes on so the
// caller still gets the rest. ASSERT macros cannot be used here because the function returns a
// value.
std::vector<Json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<Json> out;
    std::istringstream in(gametest::ReadText(file));
    std::string line;
    while (std::getline(in, line)) {
        Json j;
        if (ParseJson(line, j))
            out.push_back(std::move(j));
        else
            ADD_FAILURE() << "not JSON: " << line;
    }
    return out;
}

}  // namespace

// Consent ------------------------------------------------------------------------------------

class AdsConsent : public adstest::AdsFixture {};

TEST_F(AdsConsent, CallGdprCallsBackOnceOnAFollowingFrame) {
    auto* gdpr = Build<Game::GDPRScript>(AdsTemplates::kGDPRScript);
    int calls = 0;
    // The callback is held back until a later frame, so callers can finish their own set-up first.
    // The checks below pin both halves: zero calls and not done now, one call and done after
    // stepping.
    gdpr->CallGDPR([&calls] { ++calls; });
    EXPECT_EQ(Count(log, "GDPRScript - CallGDPR"), 1u);
    EXPECT_EQ(calls, 0) << "never inside the call";
    EXPECT_FALSE(gdpr->ShowGDPRPopupDone());
    engine.Run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gdpr->ShowGDPRPopupDone());
    // Starting the ads after consent is a separate step and must not fire the callback again, even
    // with more frames run.
    gdpr->InitADS();
    engine.Run(3);
    EXPECT_EQ(calls, 1) << "exactly once";
}

TEST_F(AdsConsent, AppsflyerStartsOnCreationAndReportsAdmobRevenue) {
    auto* af = Build<AppsflyerManager>(AdsTemplates::kAppsflyerManager);
    // Nothing but the creation of the manager has happened yet, so one init, one start and one ad
    // revenue start all come from it. A count of 2 would mean that a service was started twice.
    EXPECT_EQ(fakes.appsflyer.initCalls, 1);
    EXPECT_EQ(fakes.appsflyer.startCalls, 1);
    EXPECT_EQ(fakes.appsflyer.adRevenueStartCalls, 1);
    EXPECT_EQ(fakes.appsflyer.devKey, af->devKey);
    EXPECT_EQ(Count(log, "AppsFlyer Initialized"), 1u);

    sdk::AdValue paid;
    // One amount is reported in two forms. The revenue field is in currency units, 2500 millionths
    // being 0.0025, while the value parameter keeps the raw 2500 as text.
    paid.value = 2500;
    paid.currencyCode = "JPY";
    AppsflyerManager::LogEventAdRevenueAdmob("unit-7", paid);
    ASSERT_EQ(fakes.appsflyer.revenues.size(), 1u);
    const auto& r = fakes.appsflyer.revenues[0];
    EXPECT_EQ(r.data.monetizationNetwork, "Admob");
    EXPECT_EQ(r.data.mediationNetwork, sdk::MediationNetwork::GoogleAdMob);
    EXPECT_EQ(r.data.currencyIso4217Code, "USD");
    EXPECT_DOUBLE_EQ(r.data.eventRevenue, 0.0025);
    EXPECT_EQ(r.parameters,
              (sdk::AppsflyerValues{
                  {"AdUnitID", "unit-7"}, {"ad_platform", "Admob"}, {"value", "2500"}, {"currency", "USD"}}));
    EXPECT_EQ(Count(log, "GameAppsflyer-LogEventAdRevenueAdmob-End"), 1u);

    AppsflyerManager::LogEvent(GameEvent::Create("opencontinents").Add("name", "selection"));
    EXPECT_EQ(fakes.appsflyer.events.back().values, (sdk::AppsflyerValues{{"name", "selection"}}));
}

// Launch on the test doubles -------------------------------------------------------------------

class AdsLaunch : public adstest::AdsFixture {
  protected:
    // The base fixture is constructed first, so the engine and the data folder exist when the test
    // platform is installed on them.
    AdsLaunch() : platform(platform::InstallTestPlatform(engine, data.path(), data / "pictures")) {}
    // The order matters: the save and the configuration are written before the scene is loaded and
    // the launch starts, so the managers find them as they are created. On return the state is
    // still Loaded, and the test has to step the engine.
    GameManager* Launch(int launchesBefore, ConfigAds config = {}) {
        SavePlayer(data.path(), launchesBefore);
        StoreConfig(config);
        gm = LoadLogoWithGameManager(engine, managers.List());
        gm->StartLaunchGame();
        return gm;
    }
    // Steps until Started (at most `frames`); the frames it took, or -1.
    int StepUntilStarted(int frames = 30) {
        // The state is tested before each step, so 0 means that Started was already reached.
        // Callers assert a result of at least 0 because -1 stands for running out of frames.
        for (int f = 0; f <= frames; ++f) {
            if (gm->State() == States::Started) return f;
            engine.Step();
        }
        return -1;
    }
    // Usable once the launch has created AdmobManager, since it goes through that manager's
    // instance. Calling it before StepUntilStarted succeeds is too early.
    AdmobInter* Inter() { return AdmobManager::Instance()->AdmobInter(); }

    platform::TestPlatform platform;
    // Kept by the fixture and not by Launch, because managers are built over many frames after
    // Launch has returned, from pointers into this object.
    LaunchManagers managers;
    GameManager* gm = nullptr;
};

TEST_F(AdsLaunch, StartedComesOnlyAfterEveryManagerAndTheConsentCallback) {
    Launch(0);
    EXPECT_EQ(gm->State(), States::Loaded);
    std::vector<States> seen;
    bool consentAsked = false, startedBeforeConsent = false;
    // Steps by hand instead of using StepUntilStarted, in order to record the state after every
    // frame and to check consent on the very frame in which Started first appears.
    for (int f = 0; f < 30 && gm->State() != States::Started; ++f) {
        engine.Step();
        seen.push_back(gm->State());
        consentAsked = consentAsked || Count(log, "GDPRScript - CallGDPR") > 0;
        if (gm->State() == States::Started && !Game::GDPRScript::Instance()->ShowGDPRPopupDone())
            startedBeforeConsent = true;
    }
    ASSERT_EQ(gm->State(), States::Started);
    EXPECT_FALSE(startedBeforeConsent);
    EXPECT_TRUE(consentAsked);
    // Seven managers, one frame each, then the tutorial check's frame, then consent's frame.
    EXPECT_GE(seen.size(), 9u);
    // All states but the last must be Loaded, so the launch passes through no other state on its
    // way. Writing i + 1 < size() avoids the wrap-around that size() - 1 has on an empty vector.
    for (size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i], States::Loaded) << i;
    const int consent = IndexOf(log, "GDPRScript - CallGDPR");
    const int started = IndexOf(log, "GameManager - IElaunch - CallGDPR");
    const int admob = IndexOf(log, "AdmobManager-Init-WaitingFirebabse");
    // The four positions must rise strictly: consent is asked, the launch goes on from its
    // callback, AdMob begins waiting for the configuration, and the watcher starts last.
    const int watcher = IndexOf(log, "GameManager - IEShowInter - Start");
    EXPECT_LT(consent, started);
    EXPECT_LT(started, admob);
    EXPECT_LT(admob, watcher);
    EXPECT_EQ(fakes.max.initializeCalls, 1) << "MAX starts right after";
    EXPECT_EQ(gm->node().Find("ApplovinManager")->parent(), &gm->node()) << "managers live under the GameManager";
}

// Either field can rule the watcher out. An earlier launch is enough even with the switch on, and
// the switch off is enough even at the first launch.
struct WatcherCase {
    int launchesBefore;
    bool turnOnInterAOA;
};
class AdsLaunchWatcher : public AdsLaunch, public ::testing::WithParamInterface<WatcherCase> {};

TEST_P(AdsLaunchWatcher, LaterLaunchesAndTheSwitchOffEndTheWatcherAtOnce) {
    ConfigAds config;
    config.TurnOnInterAOA = GetParam().turnOnInterAOA;
    Launch(GetParam().launchesBefore, config);
    ASSERT_GE(StepUntilStarted(), 0);
    engine.Run(10);
    // The watcher does start in these cases and logs it once. It then ends before its first poll,
    // so ten more frames leave no NoCanShow line and no line about having left Logo.
    EXPECT_EQ(Count(log, "GameManager - IEShowInter - Start"), 1u);
    for (const auto& l : log.ring().Lines())
        EXPECT_EQ(l.text.find("GameManager - IEShowInter - NoCanShow"), std::string::npos) << l.text;
    EXPECT_EQ(Count(log, "GameManager - IEShowInter - Not Scene Logo"), 0u);
}
// The value 1 is the boundary, the second launch, and 5 is one well past it. The last case keeps
// the first launch and turns off just the switch.
INSTANTIATE_TEST_SUITE_P(Cases, AdsLaunchWatcher,
                         ::testing::Values(WatcherCase{1, true}, WatcherCase{5, true}, WatcherCase{0, false}));

TEST_F(AdsLaunch, FirstLaunchPollsEachFrameAndGivesUpWhenLogoIsLeft) {
    Launch(0);
    ASSERT_GE(StepUntilStarted(), 0);
    const size_t polls = Count(log, "GameManager - IEShowInter - NoCanShow:True - False");
    EXPECT_EQ(polls, 1u) << "the first poll runs at once";
    // One poll ran on the frame that reached Started, and four more frames bring the total to 5.
    engine.Run(4);
    EXPECT_EQ(Count(log, "GameManager - IEShowInter - NoCanShow:True - False"), 5u) << "one per frame";
    engine.scenes().LoadAsync("Home");
    engine.Run(3);
    EXPECT_EQ(Count(log, "GameManager - IEShowInter - Not Scene Logo"), 1u);
    // Taken after the watcher has ended, so that an unchanged count at the end proves it did not
    // resume.
    const size_t after = Count(log, "GameManager - IEShowInter - NoCanShow:True - False");
    // AdMob becomes ready just after Logo was left. An ad that loads now could be shown by a
    // watcher that was still waiting, so this is what tests that it has really given up.
    fakes.admob.CompleteInitialization();
    for (const auto& p : fakes.admob.pendingLoads()) {
        if (p.format == sdk::AdFormat::Interstitial) {
            EXPECT_EQ(p.adUnitId, ConfigAds{}.IDInterAOA);
        }
    }
    fakes.admob.SucceedLoad();
    engine.Run(10);
    EXPECT_EQ(Count(log, "GameManager - IEShowInter - NoCanShow:True - False"), after) << "given up for good";
    EXPECT_TRUE(fakes.admob.presented().empty());
}

TEST_F(AdsLaunch, FirstLaunchShowsTheStartUpInterstitialOnceItLoads) {
    Launch(0);
    ASSERT_GE(StepUntilStarted(), 0);
    engine.Run(300);  // the AdMob wait for the configuration ends at its limit
    ASSERT_TRUE(fakes.admob.CompleteInitialization());
    ASSERT_FALSE(fakes.admob.pendingLoads().empty());
    // The first interstitial of a first launch is requested from the start-up unit. The regular
    // unit comes into use with the reload after that ad has closed.
    EXPECT_EQ(fakes.admob.pendingLoads()[0].adUnitId, ConfigAds{}.IDInterAOA);
    fakes.admob.SucceedLoad();
    engine.Run(5);
    ASSERT_EQ(fakes.admob.presented().size(), 1u);
    EXPECT_EQ(Inter()->placement, "interAOA");
    EXPECT_EQ(Count(log, "GameManager - IEShowInter - CanShow"), 1u);
    EXPECT_EQ(Count(log, "GameManager - IEShowInter - ShowInterstitialAd"), 1u);
    fakes.admob.CloseShown();
    // With a second interstitial ready, a watcher that was still running would have something to
    // show. The presented count staying at 1 over 30 frames therefore means more than that no ad
    // was available.
    fakes.admob.SucceedLoad();  // the reload from the regular unit
    engine.Run(30);
    EXPECT_EQ(fakes.admob.presented().size(), 1u) << "asked for exactly once";
}

// End to end on the simulated SDKs ----------------------------------------------------------

TEST(AdsLaunchSimulated, FirstLaunchReachesStartedAndReportsToBothServices) {
    // Declared before the engine and so destroyed after it: the folder outlives everything that
    // writes into it.
    gametest::TempDir data;
    Engine engine(adstest::Config(data.path()));
    sdk::SdkOptions options;
    options.dataDir = data.path();
    // Nobody dismisses an ad in this test. Without the automatic close, the wait for the closed
    // line below would run out.
    options.fullScreenAutoClose = 2.0;
    sdk::SimulatedSdks::Install(engine, options);
    platform::InstallTestPlatform(engine, data.path(), data / "pictures");
    ScopedLogCapture log;
    SavePlayer(data.path(), 0);
    LaunchManagers managers;
    GameManager* gm = LoadLogoWithGameManager(engine, managers.List());
    gm->StartLaunchGame();

    ASSERT_TRUE(engine.StepUntil([gm] { return gm->State() == States::Started; }, 60));
    EXPECT_TRUE(Game::GDPRScript::Instance()->ShowGDPRPopupDone());
    // The configuration arrives, AdMob starts, the start-up interstitial loads,
    // shows over the logo and closes by itself; MAX starts beside it.
    ASSERT_TRUE(
        engine.StepUntil([&log] { return Count(log, "Interstitial ad full screen content closed.") == 1; }, 60 * 10));
    EXPECT_EQ(Count(log, "FirebaseManager-Fetch-Active-Completed-End"), 1u);
    EXPECT_EQ(Count(log, "GameManager - IEShowInter - CanShow"), 1u);
    EXPECT_EQ(Count(log, "[MaxSDK]MAX SDK Initialized"), 1u);
    // Leaves the logo and keeps running, to show that neither the scene change nor the extra
    // frames cause a second start-up interstitial.
    engine.scenes().LoadAsync("Home");
    engine.Run(60 * 2);
    EXPECT_EQ(Count(log, "GameManager - IEShowInter - CanShow"), 1u);

    const ConfigAds config = FirebaseManager::ConfigAds();
    const auto analytics = ReadJsonLines(data / "analytics.jsonl");
    // Points into the vector, which stays unchanged from here on. The loop does not stop at a
    // match, so with several impressions the last one is kept.
    const Json* impression = nullptr;
    for (const auto& line : analytics)
        if (line.value("event", "") == "ad_impression") impression = &line;
    ASSERT_TRUE(impression) << "the start-up interstitial's revenue";
    const Json& p = (*impression)["parameters"];
    std::vector<std::string> keys;
    for (auto& [k, v] : p.items()) keys.push_back(k);
    // The order is checked too, so this relies on a JSON type that keeps keys as they were
    // written. Sorted keys would put ad_format first.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "currency", "value"}));
    EXPECT_EQ(p["ad_platform"], "admob");
    EXPECT_EQ(p["ad_unit_name"], config.IDInterAOA) << "analytics names the start-up unit";
    EXPECT_EQ(p["ad_format"], "interstitial");
    EXPECT_TRUE(p["value"].is_string());

    const auto attribution = ReadJsonLines(data / "attribution.jsonl");
    ASSERT_FALSE(attribution.empty());
    // The service's start has to be the first line written, ahead of the events and revenues that
    // follow it.
    EXPECT_EQ(attribution.front().value("kind", ""), "start");
    std::vector<std::string> events;
    const Json* revenue = nullptr;
    for (const auto& line : attribution) {
        if (line.value("kind", "") == "event") events.push_back(line.value("name", ""));
        // Keeps the first revenue line, unlike the search for the impression above, which keeps
        // the last.
        if (line.value("kind", "") == "adRevenue" && !revenue) revenue = &line;
    }
    ASSERT_TRUE(revenue) << "AdMob interstitial revenue goes to AppsFlyer too";
    EXPECT_EQ(revenue->value("monetizationNetwork", ""), "Admob");
    EXPECT_EQ(revenue->value("currency", ""), "USD");
    EXPECT_EQ((*revenue)["parameters"]["AdUnitID"], config.IDInter) << "attribution names the regular unit";
    auto has = [&events](const char* name) { return std::find(events.begin(), events.end(), name) != events.end(); };
    EXPECT_TRUE(has("ad_displayed_banner")) << "the hidden banner preloaded an ad";
    EXPECT_TRUE(has("ad_displayed_MREC")) << "the MAX MREC loaded";
    EXPECT_FALSE(has("ad_displayed_AOA")) << "no app-open ad over the logo";
}
