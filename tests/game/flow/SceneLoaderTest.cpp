// The loading screen and scene changes: the three bar phases and their
// status lines, the wait for the launch, the first scene by launch count,
// the fade, IsLoading, the delay and the spinner after the first change.
#include <gtest/gtest.h>

#include <string>

#include "FlowTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/launch/GameManager.h"
#include "game/launch/SceneLoaderManager.h"
#include "game/core/SlicedFilledImage.h"

using namespace vel;

namespace {

class SceneLoaderTest : public flowtest::FlowFixture {
  protected:
    // "Logo" with the persistent GameManager (state set by the test) and the
    // loader under it; "Language" and "Home" hold one marker node each.
    void LoadLogo(int launchesBefore) {
        PlayerData saved;
        saved.TimeOpenApp = launchesBefore;
        gametest::WriteText(data / DataManager::FILE_DATA_NAME, saved.ToJson());
        engine.scenes().Register("Logo", [this](Scene&) {
            Node* root = Node::Create("GameManager");
            game = root->AddComponent<GameManager>();
            root->AddComponent<DataManager>();
            loader = FlowPanels::BuildSceneLoader(root);
        });
        for (const char* name : {"Language", "Home", "Game"})
            engine.scenes().Register(name, [name](Scene&) { Node::Create(std::string(name) + "Marker"); });
        engine.scenes().Load("Logo");
        engine.Step();  // the data store's first frame counts this launch
    }
    std::string Status() { return loader->txt_Content->text(); }
    float Fill() { return loader->runningBar->fillAmount(); }
    std::string Active() { return engine.scenes().activeScene()->name(); }

    GameManager* game = nullptr;
    SceneLoaderManager* loader = nullptr;
};

TEST_F(SceneLoaderTest, TheBarRunsTwoPhasesThenWaitsFullForTheLaunch) {
    LoadLogo(0);
    loader->timeLoadBase = 1;
    ScopedLogCapture log;
    loader->StartLoading();
    StepSeconds(0.5f);
    EXPECT_NEAR(Fill(), 0.5f, 0.03f);  // phase 1 is linear
    EXPECT_EQ(Status(), "Loading");
    StepSeconds(0.55f);
    EXPECT_EQ(Status(), "Load Firebase");
    StepSeconds(1.0f);
    EXPECT_TRUE(log.Contains("SceneManagerLoad-StartLoading-timeLoadEnd1"));
    EXPECT_TRUE(log.Contains("SceneManagerLoad - WaitGameMenuFinish - Start"));

    // A slow consent step: the bar stays full on "Load Firebase".
    StepSeconds(3);
    EXPECT_EQ(Status(), "Load Firebase");
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(Active(), "Logo");

    game->state = States::Started;
    engine.Step();
    EXPECT_EQ(Status(), "Load Data Game");
    StepSeconds(0.1f);
    EXPECT_LT(Fill(), 0.2f);  // phase 3 starts again from 0
    EXPECT_FALSE(loader->IsLoading());
}

struct FirstSceneCase {
    const char* name;
    int launchesBefore;
    const char* scene;
};

class SceneLoaderFirstScene : public SceneLoaderTest, public ::testing::WithParamInterface<FirstSceneCase> {};

TEST_P(SceneLoaderFirstScene, TheFirstLaunchGoesToLanguageAndLaterOnesHome) {
    LoadLogo(GetParam().launchesBefore);
    loader->timeLoadBase = 0.2f;
    game->state = States::Started;
    ScopedLogCapture log;
    loader->StartLoading();
    // Phases 0.2 + 0.2 + 1 s, the 0.5 s fade, the load, the 0.5 s wait.
    const float done = TimeUntil([&] { return log.Contains("[LoadSceneAsyn] finish load scene"); }, 10);
    ASSERT_GT(done, 0);
    EXPECT_EQ(Active(), GetParam().scene);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_FALSE(loader->fade->node().activeSelf());
    EXPECT_FLOAT_EQ(loader->fade->color().a, 0);
    EXPECT_FALSE(loader->background->activeSelf());
    // Every later change shows the spinner, not the bar.
    EXPECT_TRUE(loader->loadingCircle->activeSelf());
    EXPECT_FALSE(loader->loadingBar->activeSelf());
    EXPECT_EQ(gametest::CountLines(log, "SceneManagerLoad - WaitGameMenuFinish - Finish"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Launches, SceneLoaderFirstScene,
                         ::testing::Values(FirstSceneCase{"First", 0, "Language"}, FirstSceneCase{"Second", 1, "Home"},
                                           FirstSceneCase{"Tenth", 9, "Home"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoaderTest, AChangeFadesToBlackLoadsWaitsAndUncovers) {
    LoadLogo(3);
    loader->SetBackgroundState(false);
    int fadeIns = 0, fadeOuts = 0;
    bool loadingAtFadeOut = true;
    loader->LoadSceneAsyn(
        "Game", [&] { ++fadeIns; },
        [&] {
            ++fadeOuts;
            loadingAtFadeOut = loader->IsLoading();
        });
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_TRUE(loader->fade->node().activeSelf());
    StepSeconds(0.25f);
    EXPECT_GT(loader->fade->color().a, 0.3f);
    EXPECT_LT(loader->fade->color().a, 1);
    EXPECT_EQ(fadeIns, 0);
    const float covered = TimeUntil([&] { return fadeIns == 1; }, 2);
    EXPECT_NEAR(covered, 0.5f + 1 / 60.f, 2 / 60.f);  // 0.5 s after the frame the change was asked
    EXPECT_FLOAT_EQ(loader->fade->color().a, 1);
    EXPECT_TRUE(loader->background->activeSelf());

    const float newScene = TimeUntil([&] { return Active() == "Game"; }, 2);
    const float uncovered = TimeUntil([&] { return fadeOuts == 1; }, 2);
    EXPECT_NEAR(uncovered - newScene, 0.5f, 2 / 60.f);
    EXPECT_TRUE(loader->fade->node().activeSelf() == false);
    EXPECT_FALSE(loader->background->activeSelf());
    EXPECT_TRUE(loadingAtFadeOut);  // onFadeOut runs before IsLoading clears
    EXPECT_FALSE(loader->IsLoading());
    StepSeconds(1);
    EXPECT_EQ(fadeIns, 1);
    EXPECT_EQ(fadeOuts, 1);
}

TEST_F(SceneLoaderTest, WithNoDelayTheSceneIsUncoveredInTheFrameItsLoadIsDone) {
    LoadLogo(3);
    loader->timeDelay = 0;
    bool uncovered = false;
    loader->LoadSceneAsyn("Home", nullptr, [&] { uncovered = true; });
    ASSERT_GT(TimeUntil([&] { return Active() == "Home"; }, 3), 0);
    // The load is reported done on the frame after the scene was built.
    EXPECT_FALSE(uncovered);
    engine.Step();
    EXPECT_TRUE(uncovered);
}

TEST_F(SceneLoaderTest, AChangeGoesOnWhileGameTimeStandsStill) {
    LoadLogo(3);
    engine.clock().SetTimeScale(0);  // a panel that stops the game's time is up
    bool uncovered = false;
    loader->LoadSceneAsyn("Home", nullptr, [&] { uncovered = true; });
    EXPECT_TRUE(engine.StepUntil([&] { return uncovered; }, flowtest::Frames(1.2f)));
    EXPECT_EQ(Active(), "Home");
}

TEST_F(SceneLoaderTest, SlicedFilledBarGrowsFromItsDirectionSide) {
    LoadLogo(3);
    SlicedFilledImage* bar = loader->runningBar.Get();
    EXPECT_EQ(bar->type(), vel::ui::Image::Type::SlicedFilled);
    bar->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    bar->SetFillAmount(0.25f);
    const auto& mesh = bar->Mesh();
    ASSERT_FALSE(mesh.empty());
    const vel::ui::Rect r = bar->rectTransform().rect();
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& v : mesh.vertices) minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    EXPECT_NEAR(minX, r.x, 0.5f);
    EXPECT_NEAR(maxX, r.x + 0.25f * r.width, 0.5f);
}

}  // namespace
