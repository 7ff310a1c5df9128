/*
 * Runs the game's launch sequence against a fake platform and checks what it creates, logs and
 * asks for, and on which engine step. The fixture builds managers whose marker component writes
 * its name and frame number into a journal, from which the tests read the order of creation. A
 * test makes a GameManager, calls StartLaunchGame itself and then steps the engine, since
 * managers, tutorial and permission requests follow over the next steps. The data folder, the
 * engine and the fake platform are shared within a test, so saved progress must be on disk before
 * a DataManager is made.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/core/Template.h"
#include "engine/platform/TestPlatform.h"
#include "game/core/DataManager.h"
#include "game/launch/GameManager.h"

using namespace vel;
using namespace vel::platform;
using gametest::CountLines;
using gametest::TempDir;

namespace {

// Notes the frame on which it was created.
class Marker : public Component {
  public:
    std::vector<std::pair<std::string, long long>>* journal = nullptr;
    // Uses the journal without a null check, so the pointer must be set first. The builder sets it
    // right after AddComponent, which works because a template's components get OnCreate only once
    // the builder is done.
    void OnCreate() override { journal->emplace_back(node().name(), Time::frameCount()); }
};

// Holds everything a launch needs. The fake platform answers permission requests as each test sets
// it up and records them for checking.
class GameManagerLaunch : public ::testing::Test {
  protected:
    GameManagerLaunch()
        : engine(gametest::ConfigWithData(data.path())),
          fakes(InstallTestPlatform(engine, data.path(), data / "pictures")) {
        // The order fixes the indices used later: 0 and 1 are the ordinary managers, 2 is the
        // tutorial.
        for (const char* name : {"ManagerA", "ManagerB", "TutorialManager"})
            templates.push_back(Template::Make<Marker>(name, [this, name](Node* parent) {
                Node* n = Node::Create(name, parent);
                n->AddComponent<Marker>()->journal = &created;
                return n;
            }));
        // A real DataManager and not a marker, because the launch reads the tutorial state from
        // it. It leaves no journal entry, so tests look for its instance instead.
        dataManagerTemplate = Template::Make<DataManager>("DataManager", [](Node* parent) {
            Node* n = Node::Create("DataManager", parent);
            n->AddComponent<DataManager>();
            return n;
        });
    }

    // Sets the fields inside a template builder, so they are in place when the manager is created
    // and applies its settings. The local template and the captures by reference are enough, as
    // the builder runs before this returns.
    GameManager* MakeGameManager(std::vector<const Template*> managers) {
        Template t = Template::Make<GameManager>("GameManager", [&](Node* parent) {
            Node* n = Node::Create("GameManager", parent);
            auto* gm = n->AddComponent<GameManager>();
            gm->managers = managers;
            gm->tutorialManager = &templates[2];
            gm->runInBackground = true;
            return n;
        });
        return Instantiate<GameManager>(t);
    }

    // Frame of the first journal entry with this name, or -1 if no such manager was created.
    long long CreatedOn(const std::string& name) const {
        for (auto& [n, frame] : created)
            if (n == name) return frame;
        return -1;
    }

    // Members are built in the order they are declared: the engine's configuration needs the
    // folder's path, and the fake platform needs both. Keep these three in this order.
    TempDir data;
    Engine engine;
    TestPlatform fakes;
    // Filled in the constructor and not changed by the tests, so the addresses they take from it
    // stay valid.
    std::vector<Template> templates;
    Template dataManagerTemplate;
    std::vector<std::pair<std::string, long long>> created;
};

TEST_F(GameManagerLaunch, CreationKeepsTheManagerAndAppliesTheEngineSettings) {
    // Set before the manager exists, because it records the screen size when created. The later
    // change to 100 must not reach it.
    engine.app().screenWidth = 720;
    engine.app().screenHeight = 1280;
    GameManager* gm = MakeGameManager({});
    EXPECT_EQ(engine.app().targetFrameRate, 60);
    EXPECT_TRUE(engine.app().runInBackground);
    EXPECT_FALSE(engine.app().multiTouchEnabled);
    EXPECT_EQ(gm->ScreenWidth(), 720);
    EXPECT_EQ(gm->ScreenHeight(), 1280);
    EXPECT_EQ(gm->node().scene(), &engine.scenes().keptScene());
    EXPECT_EQ(gm->State(), States::None);
    engine.app().screenWidth = 100;
    EXPECT_EQ(gm->ScreenWidth(), 720) << "recorded once";
}

// One list entry is created per step, in list order, with the tutorial after the last. DataManager
// comes first and takes start + 1, which leaves + 2 and + 3 to the markers and + 4 to the
// tutorial.
TEST_F(GameManagerLaunch, ManagersAreCreatedOnePerFrameUnderTheManagerThenTheTutorial) {
    GameManager* gm = MakeGameManager({&dataManagerTemplate, &templates[0], &templates[1]});
    ScopedLogCapture log;
    const long long start = Time::frameCount();
    gm->StartLaunchGame();
    EXPECT_TRUE(log.Contains("Game launch."));
    EXPECT_EQ(gm->State(), States::Loaded);
    // Two steps more than the four creations need, so the permission step after them has been
    // reached as well.
    engine.Run(6);
    EXPECT_EQ(CreatedOn("ManagerA"), start + 2);
    EXPECT_EQ(CreatedOn("ManagerB"), start + 3);
    EXPECT_EQ(CreatedOn("TutorialManager"), start + 4);
    EXPECT_EQ(engine.scenes().keptScene().root(0)->Find("ManagerB")->parent(), &gm->node());
    EXPECT_TRUE(DataManager::HasInstance());
    EXPECT_EQ(DataManager::Instance()->node().parent(), &gm->node());
    EXPECT_TRUE(log.Contains("Yêu cầu quyền truy cập photo."));
    EXPECT_EQ(gm->State(), States::Loaded) << "Started waits for the consent step";
}

TEST_F(GameManagerLaunch, WithNoManagersTheTutorialCheckComesOnTheSecondFrame) {
    // Made by hand, since the empty manager list will not create it and the tutorial check depends
    // on its data.
    Node::Create("DataManager")->AddComponent<DataManager>();
    GameManager* gm = MakeGameManager({});
    const long long start = Time::frameCount();
    gm->StartLaunchGame();
    engine.Step();
    EXPECT_EQ(CreatedOn("TutorialManager"), start + 1);
}

TEST_F(GameManagerLaunch, FinishedTutorialSkipsTutorialAndPermissions) {
    // Written before the DataManager is made, so the saved state is there to be loaded. The
    // isTutorial flag marks the tutorial as finished, which makes the launch skip both the
    // tutorial and the permission requests.
    gametest::WriteText(data / "GameData.dat",
                        R"({"level":0,"TimeOpenApp":3,"RateGame":false,"eventory":[],"isTutorial":true})");
    Node::Create("DataManager")->AddComponent<DataManager>();
    GameManager* gm = MakeGameManager({});
    ScopedLogCapture log;
    gm->StartLaunchGame();
    engine.Run(4);
    EXPECT_EQ(CreatedOn("TutorialManager"), -1);
    EXPECT_TRUE(fakes.permissions.requests.empty());
    EXPECT_FALSE(log.Contains("Yêu cầu quyền truy cập photo."));
}

TEST_F(GameManagerLaunch, GalleryPermissionsAreCheckedThenAskedAndEachAnswerLogged) {
    // A starting status, how the fake platform answers, and what should follow: the log lines in
    // order, write before read, and the number of requests made.
    struct Case {
        const char* name;
        PermissionStatus preset;
        bool answerGranted;
        bool holdRequests;
        std::vector<std::string> lines;
        size_t requests;
    };
    // An earlier refusal does not stop the launch from asking again, hence 2 requests for Denied.
    // A request without an answer is logged like a refusal.
    const Case cases[] = {
        {"already granted",
         PermissionStatus::Granted,
         true,
         false,
         {"Ứng dụng đã có quyền truy cập write.", "Ứng dụng đã có quyền truy cập read."},
         0},
        {"granted when asked",
         PermissionStatus::ShouldAsk,
         true,
         false,
         {"Quyền truy cập write đã được cấp.", "Quyền truy cập read đã được cấp."},
         2},
        {"refused",
         PermissionStatus::Denied,
         false,
         false,
         {"Quyền truy cập write bị từ chối.", "Quyền truy cập read bị từ chối."},
         2},
        {"not answered yet",
         PermissionStatus::ShouldAsk,
         true,
         true,
         {"Quyền truy cập write bị từ chối.", "Quyền truy cập read bị từ chối."},
         2},
    };
    Node::Create("DataManager")->AddComponent<DataManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake platform is shared by the cases, so requests left from the last one would spoil
        // the count.
        fakes.permissions.requests.clear();
        fakes.permissions.Set(kWriteExternalStorage, c.preset);
        fakes.permissions.Set(kReadExternalStorage, c.preset);
        fakes.permissions.answerGranted = c.answerGranted;
        fakes.permissions.holdRequests = c.holdRequests;
        Node* n = Node::Create("GameManager");
        auto* gm = n->AddComponent<GameManager>();
        ScopedLogCapture log;
        gm->StartLaunchGame();
        engine.Run(3);
        std::vector<std::string> got;
        // Keeps the lines about the two permissions. The announcement of the photo request
        // contains the same words and is left out by its "photo".
        for (const auto& l : log.ring().Lines())
            if (l.text.find("truy cập") != std::string::npos && l.text.find("photo") == std::string::npos)
                got.push_back(l.text);
        EXPECT_EQ(got, c.lines);
        EXPECT_EQ(fakes.permissions.requests.size(), c.requests);
        // The manager is a singleton, so the old one is destroyed and a step is run before the
        // next case makes its own.
        Destroy(n);
        engine.Step();
    }
}

TEST_F(GameManagerLaunch, TheLaunchRunsOncePerRunAndSurvivesSceneLoads) {
    // The manager is built by a scene, as in a real start, but moves to the kept scene. That is
    // why it outlives the change to Home.
    engine.scenes().Register("Logo", [this](Scene&) { MakeGameManager({&templates[0]}); });
    engine.scenes().Register("Home", [](Scene&) {});
    engine.scenes().Load("Logo");
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    ScopedLogCapture log;
    gm->StartLaunchGame();
    // The second call must do nothing; the single log line proves it.
    gm->StartLaunchGame();
    EXPECT_EQ(CountLines(log, "Game launch."), 1u);
    engine.scenes().LoadAsync("Home");
    // Five steps leave time for both the scene change and the creation of ManagerA, which run side
    // by side.
    engine.Run(5);
    ASSERT_EQ(GameManager::Instance(), gm);
    EXPECT_NE(gm->node().Find("ManagerA"), nullptr) << "managers persist with their parent";
}

}  // namespace
