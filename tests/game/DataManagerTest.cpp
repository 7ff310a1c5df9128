/*
 * Runs the game's DataManager through whole application launches and checks what ends up in the
 * save file, in memory and in the log. A test prepares a temporary data folder, starts a Launch on
 * it, steps the engine so that the record is loaded and counted, and then sends a pause or quit,
 * the events that write. Several launches in turn on one folder stand for a player coming back.
 * Later tests use the same Launch with an asset folder to check the item list, stacks and the
 * catalogue.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "game/core/DataManager.h"
#include "game/core/Extentions.h"
#include "game/core/ItemStack.h"

using namespace vel;
using gametest::ReadText;
using gametest::TempDir;
using gametest::WriteText;

namespace {

// The exact bytes of a new record after its first launch, field order included. The tests compare
// whole files with it, so a new or reordered field has to be changed here too.
const std::string kFirstLaunchFile =
    R"({"level":0,"TimeOpenApp":1,"RateGame":false,"eventory":[{"itemID":1,"amount":10}],"isTutorial":false})";

// One run of the application: an engine saving into `data`, with a DataManager.
struct Launch {
    // The initialiser list builds the engine before the body runs, which matters because
    // Node::Create is not told which engine to use.
    explicit Launch(const TempDir& data, const std::filesystem::path& assets = {})
        : engine(gametest::ConfigWithData(data.path(), assets)) {
        manager = Node::Create("DataManager")->AddComponent<DataManager>();
    }
    Engine engine;
    // Not owned: the component belongs to the node created in the constructor, so the pointer must
    // not be used once this Launch is gone.
    DataManager* manager = nullptr;
};

TEST(DataManager, FirstLaunchStartsANewRecordAndTheFirstPauseWritesItExactly) {
    TempDir data;
    // Building the launch does not load the record; that happens in the first Step, which is why
    // the capture opened after it still sees the message about the absent file.
    Launch run(data);
    ScopedLogCapture log;
    const auto file = data / "GameData.dat";
    EXPECT_EQ(run.manager->pathFlie(), file);
    run.engine.Step();
    EXPECT_TRUE(log.Contains("[DATA] Read file no found.\n <path>: " + file.string()));
    // The count is already 1 although nothing has been saved: a new record starts at 0 and the
    // first frame adds this launch.
    const PlayerData& p = run.manager->PlayerData();
    EXPECT_EQ(p.TimeOpenApp, 1);
    EXPECT_FALSE(p.isTutorial);
    EXPECT_FALSE(p.RateGame);
    ASSERT_EQ(p.eventory.size(), 1u);
    EXPECT_EQ(p.eventory[0], ItemStack(ItemID::COIN, 10));
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written before a pause";

    run.engine.SendAppPause(true);
    EXPECT_EQ(ReadText(file), kFirstLaunchFile);
    EXPECT_TRUE(
        log.Contains("[DATA] Write file completed.\n <path>: " + file.string() + "\n <content>: " + kFirstLaunchFile));
}

TEST(DataManager, OnlyPauseAndQuitWrite) {
    struct Case {
        const char* name;
        std::function<void(Engine&)> event;
        bool writes;
    };
    const Case cases[] = {
        {"pause", [](Engine& e) { e.SendAppPause(true); }, true},
        {"quit", [](Engine& e) { e.SendAppQuit(); }, true},
        {"resume", [](Engine& e) { e.SendAppPause(false); }, false},
        {"focus lost", [](Engine& e) { e.SendAppFocus(false); }, false},
        {"nothing", [](Engine&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        {
            Launch run(data);
            // Running some frames first makes sure a record is loaded; without one even pause and
            // quit would write nothing.
            run.engine.Run(3);
            c.event(run.engine);
        }
        // Checked after the inner block has destroyed the engine, so the cases that expect no file
        // also show that shutting down does not write one.
        EXPECT_EQ(std::filesystem::exists(data / "GameData.dat"), c.writes);
    }
}

// The first launch saves 1. The second reads 1 and counts to 2, but ends without a pause or quit,
// so the file still says 1. The third therefore also arrives at 2. Each earlier launch sits in its
// own block so that its engine is gone before the next one starts.
TEST(DataManager, EachLaunchCountsOnceAndAnUnsavedLaunchCountsOnlyInMemory) {
    TempDir data;
    {
        Launch first(data);
        first.engine.Step();
        first.engine.SendAppPause(true);
    }
    {
        Launch unsaved(data);  // killed without pause or quit
        unsaved.engine.Run(2);
        EXPECT_EQ(unsaved.manager->PlayerData().TimeOpenApp, 2);
    }
    Launch third(data);
    third.engine.Step();
    EXPECT_EQ(third.manager->PlayerData().TimeOpenApp, 2);
    // PlayerData() hands out the live record by reference, so these changes reach the file at quit
    // without a separate save call: 10 coins plus 5 are written as 15.
    third.manager->PlayerData().isTutorial = true;
    third.manager->PlayerData().eventory[0].Add(5);
    third.engine.SendAppQuit();
    EXPECT_EQ(
        ReadText(data / "GameData.dat"),
        R"({"level":0,"TimeOpenApp":2,"RateGame":false,"eventory":[{"itemID":1,"amount":15}],"isTutorial":true})");
}

TEST(DataManager, RecordRequestedBeforeTheFirstFrameIsLoadedThenReloadedAtStart) {
    TempDir data;
    WriteText(data / "GameData.dat", R"({"level":3,"TimeOpenApp":4,"RateGame":true,"eventory":[],"isTutorial":true})");
    Launch run(data);
    // Asking for the record before any frame loads it at once but leaves the count at the file's
    // 4. The first frame then loads again, which drops the level 99 set in between, and only there
    // does the count become 5.
    EXPECT_EQ(run.manager->PlayerData().TimeOpenApp, 4) << "loaded on request, not counted yet";
    run.manager->PlayerData().level = 99;  // the start reads the file again
    run.engine.Step();
    const PlayerData& p = run.manager->PlayerData();
    EXPECT_EQ(p.level, 3);
    EXPECT_EQ(p.TimeOpenApp, 5);
    EXPECT_TRUE(p.RateGame);
    // A list that is present but empty stays empty; the ten starting coins are filled in only when
    // the field is missing.
    EXPECT_TRUE(p.eventory.empty());
}

// A run that is not a launch (the command line's render and list) reads the
// record but never counts itself, whatever the count was; a launch does.
struct CountCase {
    bool notALaunch;
    int before;  // -1: no save file yet
    int after;
};
class LaunchCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(LaunchCount, OnlyALaunchAddsToTimeOpenApp) {
    const CountCase& c = GetParam();
    TempDir data;
    if (c.before >= 0)
        WriteText(data / "GameData.dat", R"({"level":2,"TimeOpenApp":)" + std::to_string(c.before) + "}");
    Launch run(data);
    // The service has to be set before the first Step, because that is when the manager decides
    // whether to count.
    if (c.notALaunch) run.engine.SetService(std::make_unique<DataManager::NotALaunch>());
    run.engine.Step();
    EXPECT_EQ(run.manager->PlayerData().TimeOpenApp, c.after);
    if (c.before >= 0) {
        EXPECT_EQ(run.manager->PlayerData().level, 2) << "the record itself was read";
    }
    run.engine.SendAppQuit();
    // The one combination left out is a run that is not a launch and had no save file; this test
    // makes no claim about what quitting writes there.
    if (c.before >= 0 || !c.notALaunch) {
        const std::string saved = ReadText(data / "GameData.dat");
        // The comma after the number is part of the search, so that an expected 3 is not found
        // inside a 30.
        EXPECT_NE(saved.find("\"TimeOpenApp\":" + std::to_string(c.after) + ","), std::string::npos) << saved;
    }
}
// Launches go from no file to 1, from 0 to 1 and from 3 to 4. The other runs keep the number they
// found, with 0 for no file.
INSTANTIATE_TEST_SUITE_P(Runs, LaunchCount,
                         ::testing::Values(CountCase{false, -1, 1}, CountCase{false, 0, 1}, CountCase{false, 3, 4},
                                           CountCase{true, -1, 0}, CountCase{true, 0, 0}, CountCase{true, 3, 3}));

TEST(DataManager, MissingFieldsBesideTheProgressTakeTheNewRecordsValues) {
    TempDir data;
    // A save without the inventory is not treated as damaged: the missing list takes the new
    // record's ten coins, while the count from the file goes on from 2 to 3.
    WriteText(data / "GameData.dat", R"({"level":0,"TimeOpenApp":2})");
    Launch run(data);
    run.engine.Step();
    const PlayerData& p = run.manager->PlayerData();
    EXPECT_EQ(p.TimeOpenApp, 3);
    ASSERT_EQ(p.eventory.size(), 1u);
    EXPECT_EQ(p.eventory[0].amount, 10);
}

TEST(DataManager, DamagedSaveIsLoggedKeptAsideAndNeverOverwritten) {
    // Covers text cut off halfway, an empty file, valid JSON whose root is not an object, and
    // fields of the wrong type, one of them nested inside the list. All of them must take the same
    // path.
    const char* damaged[] = {
        "{\"level\":0,\"TimeOp", "", "[1,2]", "null", R"({"level":"three"})", R"({"eventory":[{"itemID":"COIN"}]})"};
    for (const char* bytes : damaged) {
        SCOPED_TRACE(bytes);
        TempDir data;
        const auto file = data / "GameData.dat";
        WriteText(file, bytes);
        Launch run(data);
        ScopedLogCapture log;
        run.engine.Step();
        bool logged = false;
        // Only the start of the line is compared, since the text after the error label depends on
        // what is wrong with the bytes.
        for (const auto& l : log.ring().Lines())
            logged |= l.text.rfind("[DATA] Read file damaged.\n <path>: " + file.string() + "\n <error>: ", 0) == 0;
        EXPECT_TRUE(logged);
        EXPECT_EQ(run.manager->PlayerData().TimeOpenApp, 1) << "a usable new record";
        // The pause saves under the normal name again. That loses nothing, because the damaged
        // bytes have been moved to the .damaged file by then.
        run.engine.SendAppPause(true);
        EXPECT_EQ(ReadText(data / "GameData.dat.damaged"), bytes) << "the damaged bytes are kept";
        EXPECT_EQ(ReadText(file), kFirstLaunchFile);
    }
}

// Without a loaded record there is nothing valid to write, and writing a new one would replace the
// player's level 7 and 250 coins. The write is skipped and logged, and the next frame still loads
// the old file and counts from 12 to 13.
TEST(DataManager, APauseOrQuitBeforeAnythingWasLoadedLeavesTheSaveAlone) {
    const std::string saved =
        R"({"level":7,"TimeOpenApp":12,"RateGame":true,"eventory":[{"itemID":1,"amount":250}],"isTutorial":true})";
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        TempDir data;
        const auto file = data / "GameData.dat";
        WriteText(file, saved);
        Launch run(data);
        ScopedLogCapture log;
        if (quit)
            run.engine.SendAppQuit();
        else
            run.engine.SendAppPause(true);  // before the first frame
        EXPECT_EQ(ReadText(file), saved);
        EXPECT_TRUE(log.Contains("[DATA] Write file skipped: no record loaded.\n <path>: " + file.string()));
        EXPECT_FALSE(run.manager->playerData) << "nothing was made up in its place";
        run.engine.Step();
        EXPECT_EQ(run.manager->PlayerData().level, 7);
        EXPECT_EQ(run.manager->PlayerData().TimeOpenApp, 13);
    }
}

TEST(DataManager, ADamagedSaveThatCannotBeMovedAsideIsNeverOverwritten) {
    // A data folder so deep that "GameData.dat" still fits in a path (4095
    // bytes) but "GameData.dat.damaged" does not: the rename fails even for root.
    TempDir data;
    std::filesystem::path dir = data.path();
    const size_t fileName = std::string("/GameData.dat").size();
    // Each pass adds a slash and at most 200 letters, which keeps a single folder name short
    // enough for common file systems. The last pass takes just what is left, so the full file path
    // ends at 4090 bytes, or 4091 if a single byte was left, since a slash needs at least one
    // letter after it. Adding the 8 bytes of .damaged gives 4098 or 4099, over the limit.
    while (dir.string().size() + fileName < 4090) {
        const size_t room = 4090 - fileName - dir.string().size();
        dir /= std::string(std::min<size_t>(room > 1 ? room - 1 : 1, 200), 'd');
    }
    const auto file = dir / "GameData.dat";
    ASSERT_GE(file.string().size() + std::string(".damaged").size(), 4096u);
    ASSERT_LE(file.string().size(), 4095u);
    const std::string bytes = R"({"level":7,"TimeOp)";
    WriteText(file, bytes);
    // Confirms that the deep file was really created; otherwise the manager would see a first
    // launch and the test would check nothing.
    ASSERT_EQ(ReadText(file), bytes);

    vel::EngineConfig config = gametest::ConfigWithData(dir);
    Engine engine(config);
    auto* manager = Node::Create("DataManager")->AddComponent<DataManager>();
    ScopedLogCapture log;
    engine.Step();
    EXPECT_TRUE(log.Contains("[DATA] The unreadable save file could not be moved aside: " + file.string()));
    EXPECT_EQ(manager->PlayerData().TimeOpenApp, 1) << "a usable new record";
    // Both writing events are sent, because the refusal has to last for the whole run and not just
    // for the first attempt.
    engine.SendAppPause(true);
    engine.SendAppQuit();
    EXPECT_EQ(ReadText(file), bytes) << "the damaged bytes are still there";
    EXPECT_TRUE(log.Contains(
        "[DATA] Write file skipped: the unreadable save file could not be moved aside.\n <path>: " + file.string()));
}

TEST(DataManager, FailedWriteIsAnErrorAndKeepsTheRecord) {
    TempDir data;
    Launch run(data);
    // The first frame comes before the folder is created, so the load sees an ordinary first
    // launch and only the write meets the obstacle.
    run.engine.Step();
    std::filesystem::create_directories(data / "GameData.dat");  // a folder where the file should go
    ScopedLogCapture log;
    run.engine.SendAppPause(true);
    bool logged = false;
    for (const auto& l : log.ring().Lines())
        logged |=
            l.level == LogLevel::Error &&
            l.text.rfind("[DATA] Write file failed.\n <path>: " + (data / "GameData.dat").string() + "\n <error>: ",
                         0) == 0;
    EXPECT_TRUE(logged);
    EXPECT_EQ(run.manager->PlayerData().TimeOpenApp, 1);
}

// --- items ------------------------------------------------------------------

class DataManagerItems : public ::testing::Test {
  protected:
    DataManagerItems() {
        // Listed in name order: A_NONE (id 0), B_COIN (id 1), C_BAD (skipped).
        WriteText(assets / "Items/A_NONE.json", R"({"itemID":0,"icon":"Items/none","description":"Nothing"})");
        WriteText(assets / "Items/B_COIN.json", R"({"itemID":1,"icon":"Items/coin","description":"Coins"})");
        WriteText(assets / "Items/C_BAD.json", R"({"itemID":)");
        // The launch is built only after the item files exist, because the Step that follows reads
        // them. The optional makes this late start possible.
        run.emplace(data, assets.path());
        run->engine.Step();
    }
    // Declared before run, so the folders are destroyed after the engine that uses them.
    TempDir data, assets;
    std::optional<Launch> run;
};

TEST_F(DataManagerItems, LoadsEveryReadableItemOnceAtStart) {
    const auto& items = run->manager->LstItem();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->ItemID(), ItemID::NONE);
    EXPECT_EQ(items[1]->Description(), "Coins");
    EXPECT_EQ(items[1]->Icon(), "Items/coin");
    // More frames must not load the items again, which would double the list.
    run->engine.Run(3);
    EXPECT_EQ(run->manager->LstItem().size(), 2u);
}

TEST_F(DataManagerItems, LookupByIdAndThroughStacks) {
    EXPECT_EQ(run->manager->GetItemDataByID(ItemID::COIN)->Description(), "Coins");
    EXPECT_EQ(run->manager->GetItemDataByID(static_cast<ItemID>(7)), nullptr);
    // A stack stores only an id and an amount; it looks up the DataManager in the running scene by
    // itself, so these calls work only while the fixture's launch is alive.
    EXPECT_EQ(ItemStack(ItemID::COIN, 1).ItemData()->Description(), "Coins");
    EXPECT_EQ(ItemStack(ItemID::NONE, 1).Data()->Description(), "Nothing");
    EXPECT_EQ(Extentions::GetDataByID(ItemID::COIN)->Description(), "Coins");
}

TEST_F(DataManagerItems, RankSelectsIdsInRangeOrNothing) {
    struct Case {
        int start, end;
        std::vector<ItemID> expected;
    };
    // Both ends are included, and a range that does not fit gives nothing instead of being cut to
    // size: with two items, 0..2 returns an empty list and not both items.
    const Case cases[] = {
        {0, 0, {ItemID::NONE}},
        {0, 1, {ItemID::NONE, ItemID::COIN}},
        {1, 1, {ItemID::COIN}},
        {0, 2, {}},   // end equal to the number of items
        {2, 1, {}},   // end before start
        {-1, 1, {}},  // negative start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end);
        std::vector<ItemID> got;
        for (const auto& item : run->manager->GetItemDataByRank(c.start, c.end)) got.push_back(item->ItemID());
        EXPECT_EQ(got, c.expected);
    }
}

TEST(ItemStack, Arithmetic) {
    ItemStack s(ItemID::COIN, 3);
    EXPECT_EQ((s * 4).Amount(), 12);
    EXPECT_EQ((s * 4).ItemID(), ItemID::COIN);
    EXPECT_EQ(s.Amount(), 3);
    // Add has no lower limit, so 3 minus 5 gives -2; a caller that must not go below zero has to
    // check first.
    s.Add(-5);
    EXPECT_EQ(s.Amount(), -2);
}

TEST(ItemStack, ItemDataWithoutAStoreIsNoneAndLogged) {
    // A bare engine without a DataManager node: the lookup logs and returns null, so code that
    // uses a stack's data has to expect that.
    Engine engine;
    ScopedLogCapture log;
    EXPECT_EQ(ItemStack(ItemID::COIN, 1).ItemData(), nullptr);
    EXPECT_TRUE(log.Contains("[SINGLETON] The class DataManager could not be found in the scene!"));
}

TEST(DataManager, HandsOutTheBuiltInCatalogueWhenTheSceneSetNone) {
    TempDir data, assets;
    WriteText(
        assets / "ObjectDataSO.json",
        R"({"listObjectDatas":[{"id":"f","objectType":0,"isShare":false,"theme":1,"icon":"","sprite":"s"}],"listWrapperDatas":[]})");
    Launch run(data, assets.path());
    // No frame has run yet: the catalogue is loaded when first asked for, and the second request
    // returns the same object.
    auto so = run.manager->ObjectDataSO();
    ASSERT_TRUE(so);
    EXPECT_EQ(so->listObjectDatas.size(), 1u);
    EXPECT_EQ(run.manager->ObjectDataSO(), so);
}

TEST(DataManager, MissingCatalogueGivesAnEmptyOneNotNone) {
    TempDir data, assets;
    Launch run(data, assets.path());
    ScopedLogCapture log;
    // ObjectDataSO::Load returns null for a missing file; the manager turns that into an empty
    // catalogue, so its callers can query without a check while the error still shows in the log.
    auto so = run.manager->ObjectDataSO();
    ASSERT_TRUE(so);
    EXPECT_TRUE(so->listObjectDatas.empty());
    EXPECT_GE(log.ring().Count(LogLevel::Error), 1u);
}

}  // namespace

namespace {

TEST(GeneratedItems, TheBuiltInCoinIsDescribedAndHasAPicture) {
    const auto assets = gametest::GeneratedAssets();
    if (assets.empty() || !std::filesystem::exists(assets / "Items"))
        GTEST_SKIP() << "no generated items in " << assets;
    TempDir data;
    Launch run(data, assets);
    run.engine.Step();
    auto coin = run.manager->GetItemDataByID(ItemID::COIN);
    ASSERT_TRUE(coin);
    EXPECT_FALSE(coin->Description().empty());
    EXPECT_TRUE(Resources::Exists(coin->Icon(), ".png")) << coin->Icon();
}

}  // namespace
