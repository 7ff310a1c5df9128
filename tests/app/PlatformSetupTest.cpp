// The program's command line reaching the platform services and the
// simulated SDKs, as `velumbra` sets them up before its first scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>
#include <unistd.h>

#include "app/PlatformSetup.h"
#include "engine/automation/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#ifdef VELUMBRA_HAS_VEL_PLATFORM
#include "engine/platform/Platform.h"
#include "engine/sdk/SimulatedSdks.h"

using namespace vel;
using platform::PermissionStatus;
using platform::Reachability;

namespace {

// Each test hands StartWith the switches under test, which go through the real parser into
// InstallPlatformServices on a new engine; the test then reads the result back through Platform()
// and Sdk(). Both accessors need StartWith to have run first. A test may call StartWith several
// times: each call replaces the engine, so settings are fetched again afterwards instead of being
// kept across calls.
class PlatformSetup : public ::testing::Test {
  protected:
    PlatformSetup() {
        // The process id and the test's name keep the folders of test binaries running in parallel
        // apart; a folder left under the same name is emptied before use.
        dir_ = std::filesystem::temp_directory_path() /
               ("velumbra-app-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~PlatformSetup() override {
        // The engine goes before the folder that holds its data directory. The error_code overload
        // reports a failed removal without throwing, which a destructor must not do.
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Parses the switches (after the folders every run gets) and sets up a fresh engine.
    Engine& StartWith(std::vector<std::string_view> args) {
        // These strings need names: `all` holds only views, so a temporary's text would be gone
        // before Parse reads it.
        const std::string data = (dir_ / "data").string(), pictures = (dir_ / "pictures").string();
        std::vector<std::string_view> all = {"--headless", "--data-dir", data, "--pictures-dir", pictures};
        all.insert(all.end(), args.begin(), args.end());
        const CommandLineResult parsed = CommandLine::Parse(all);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method must
        // return a reference. A parse error is therefore recorded and the set-up still goes on.
        EXPECT_EQ(parsed.action, CommandLineResult::Action::Run) << parsed.error;
        EngineConfig config;
        config.dataDir = dir_ / "data";
        // Assigning alone would construct the new engine while the old one was still alive.
        engine_.reset();  // one engine at a time
        engine_ = std::make_unique<Engine>(config);
        InstallPlatformServices(*engine_, parsed.options);
        return *engine_;
    }
    platform::Platform& Platform() { return platform::Platform::Get(); }
    // Dereferences engine_, which is null until StartWith has run.
    sdk::SdkOptions& Sdk() { return engine_->Service<sdk::SimulatedSdks>()->options(); }

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(PlatformSetup, TheDefaultsGrantFindBothCamerasAndFillAds) {
    StartWith({});
    EXPECT_EQ(Platform().permissions().Check(platform::kCamera), PermissionStatus::Granted);
    const auto cams = Platform().cameras().devices();
    // ASSERT, since the next lines index both entries.
    ASSERT_EQ(cams.size(), 2u);
    EXPECT_TRUE(cams[0].isFrontFacing);
    EXPECT_FALSE(cams[1].isFrontFacing);
    EXPECT_FALSE(Platform().network().forced()) << "the machine's own network decides";
    EXPECT_EQ(Sdk().adsOutcome, sdk::AdOutcome::Fill);
    EXPECT_FALSE(Sdk().remoteConfigUnavailable);
    EXPECT_TRUE(Sdk().remoteConfigFile.empty());
    EXPECT_EQ(Sdk().fullScreenAutoClose, sdk::SdkOptions::kHeadlessAutoClose) << "a headless run closes its ads";
    EXPECT_EQ(Sdk().dataDir, dir_ / "data");
    EXPECT_EQ(Platform().app().dataDir(), dir_ / "data");
    EXPECT_EQ(Platform().app().picturesDir(), dir_ / "pictures");
}

// Share: the desktop's answer unless --share android; a headless run never
// launches the opener (it logs the call), whichever picture it is given.
TEST_F(PlatformSetup, ShareIsTheDesktopsOrThePhonesAndAHeadlessRunLaunchesNothing) {
    StartWith({});
    ASSERT_TRUE(Platform().share());
    EXPECT_STREQ(Platform().share()->Name(), "desktop");
    const auto picture = dir_ / "picture.png";
    std::filesystem::create_directories(dir_);
    { std::ofstream(picture) << "png"; }
    // Opened after StartWith and just before the share, so the search below is about the share
    // call and not the set-up.
    ScopedLogCapture log;
    EXPECT_TRUE(Platform().share()->SharePicture(picture.string()).shared);
    bool logged = false;
    for (const LogLine& line : log.ring().Lines())
        logged = logged || line.text.find("nothing launched") != std::string::npos;
    EXPECT_TRUE(logged) << "the headless opener logs instead of launching";

    StartWith({"--share", "android"});
    EXPECT_STREQ(Platform().share()->Name(), "android");
    // Goes straight to Parse, because StartWith expects every command line to parse and would fail
    // the test.
    const CommandLineResult bad = CommandLine::Parse(std::vector<std::string_view>{"--share", "browser"});
    EXPECT_EQ(bad.action, CommandLineResult::Action::Error);
    EXPECT_EQ(bad.error, "invalid argument 'browser' for '--share'");
}

TEST_F(PlatformSetup, PermissionsDenyMakesEveryQuestionAnsweredNo) {
    StartWith({"--permissions", "deny"});
    // Denying does not start out as Denied: the status stays ShouldAsk until a request has been
    // answered.
    EXPECT_EQ(Platform().permissions().Check(platform::kCamera), PermissionStatus::ShouldAsk);
    auto answer = Platform().permissions().Request(platform::kCamera);
    // The answer arrives while frames run, so the request's result is held and read only after 120
    // of them.
    engine_->Run(120);
    EXPECT_TRUE(answer->answered);
    EXPECT_FALSE(answer->granted);
    EXPECT_EQ(Platform().permissions().Check(platform::kCamera), PermissionStatus::Denied);
}

TEST_F(PlatformSetup, CamerasListsTheDevicesInTheOrderGiven) {
    struct Case {
        const char* arg;
        std::vector<bool> frontFacing;
    };
    // "back,front" reverses the default order of front first, so it passes only if the switch's
    // own order is kept.
    for (const Case& c : {Case{"none", {}}, Case{"back", {false}}, Case{"back,front", {false, true}}}) {
        SCOPED_TRACE(c.arg);
        StartWith({"--cameras", c.arg});
        std::vector<bool> got;
        for (const auto& d : Platform().cameras().devices()) got.push_back(d.isFrontFacing);
        EXPECT_EQ(got, c.frontFacing);
    }
}

TEST_F(PlatformSetup, NetworkOffCutsThePlatformAndEveryRemoteConfigFetch) {
    StartWith({"--network", "off"});
    EXPECT_EQ(Platform().network().reachability(), Reachability::None);
    EXPECT_TRUE(Sdk().remoteConfigUnavailable);
    // The second start shows that "on" leaves neither setting cut.
    StartWith({"--network", "on"});
    EXPECT_NE(Platform().network().reachability(), Reachability::None);
    EXPECT_FALSE(Sdk().remoteConfigUnavailable);
}

TEST_F(PlatformSetup, AdsAndRemoteConfigReachTheSimulatedSdks) {
    struct Case {
        const char* arg;
        sdk::AdOutcome want;
    };
    // "fill", also the default, comes last, so an outcome carried over from "fail" would show.
    for (const Case& c : {Case{"nofill", sdk::AdOutcome::NoFill}, Case{"fail", sdk::AdOutcome::Fail},
                          Case{"fill", sdk::AdOutcome::Fill}}) {
        SCOPED_TRACE(c.arg);
        StartWith({"--ads", c.arg});
        EXPECT_EQ(Sdk().adsOutcome, c.want);
    }
    // The file is never created: only its path has to reach the options.
    const std::string file = (dir_ / "remote.json").string();
    StartWith({"--remote-config", file});
    EXPECT_EQ(Sdk().remoteConfigFile, file);
}

// The ads scale as the game's canvases do, by the smaller of the width and
// height ratios to the 1080x1920 reference at 420 dpi: a 50 dp banner is as
// tall next to the buttons on a tablet as on the reference phone.
TEST_F(PlatformSetup, TheScreenDensityFollowsTheSmallerRatioToTheReference) {
    struct Case {
        const char* size;
        float dpi;
    };
    // 1536x2048 gives ratios of 1.422 and 1.067, and the smaller times 420 is 448. 1440x3200 gives
    // 1.333 and 1.667, so there the width decides: 560. At 1200x1920 the height ratio of 1 holds
    // the density at 420 although the screen is wider.
    for (const Case& c : {Case{"1080x1920", 420}, Case{"720x1280", 280}, Case{"1080x2400", 420}, Case{"1536x2048", 448},
                          Case{"1200x1920", 420}, Case{"1440x3200", 560}}) {
        SCOPED_TRACE(c.size);
        StartWith({"--size", c.size});
        // The ads and the engine's app settings must agree on one density, so both are checked.
        EXPECT_NEAR(Sdk().screenDpi, c.dpi, 0.01f);
        EXPECT_NEAR(engine_->app().screenDpi, c.dpi, 0.01f);
    }
}

}  // namespace
#endif
