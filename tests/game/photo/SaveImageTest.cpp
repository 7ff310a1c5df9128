// The saved picture lists: their stored form, pairing one path with one
// background name per picture, and being on disk right after each record.

#include "game/photo/SaveImage.h"

#include <nlohmann/json.hpp>

#include "PhotoTestSupport.h"

using vel::Node;

namespace {

SaveImage* MakeStore() { return Node::Create("SaveImage")->AddComponent<SaveImage>(); }

// The value stored under a key in the preferences file on disk.
std::string OnDisk(const std::filesystem::path& dataDir, const std::string& key) {
    const auto json = nlohmann::json::parse(gametest::ReadText(dataDir / "preferences.json"), nullptr, false);
    if (!json.is_object() || !json.contains(key)) return "<absent>";
    return json[key].get<std::string>();
}

}  // namespace

TEST(SaveImageLists, SplitKeepsEveryPieceAndJoinIsItsInverse) {
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"/p/a.png,/p/b.png", {"/p/a.png", "/p/b.png"}},
        {"a,,b", {"a", "", "b"}},
        {",", {"", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveImage::Split(c.text), c.pieces) << c.text;
        EXPECT_EQ(SaveImage::Join(c.pieces), c.text) << c.text;
    }
}

TEST(SaveImageLists, AFreshInstallStartsEmptyAndStoredListsLoadOnTheFirstFrame) {
    phototest::World world;
    {
        SaveImage* store = MakeStore();
        world.Step();
        EXPECT_TRUE(store->stringList.empty());
        EXPECT_TRUE(store->stringBg.empty());
        vel::Destroy(&store->node());
        world.Step();
    }
    world.engine->preferences().SetString("MyStringList", "/g/a.png,,/g/c.png");
    world.engine->preferences().SetString("lsbg", "Background_1,Background_2,Background_3");
    vel::ScopedLogCapture log;
    SaveImage* store = MakeStore();
    world.Step();
    EXPECT_EQ(store->stringList, (std::vector<std::string>{"/g/a.png", "", "/g/c.png"}));
    EXPECT_EQ(store->stringBg, (std::vector<std::string>{"Background_1", "Background_2", "Background_3"}));
    EXPECT_EQ(gametest::CountLines(log, "load"), 3u);
}

TEST(SaveImageLists, EachRecordedPictureIsOnDiskAtOnceWithItsBackground) {
    phototest::World world;
    const auto dataDir = world.data / "data";
    SaveImage* store = MakeStore();
    world.Step();

    store->addTolist("Background_2", false);
    // The background alone is not a picture: nothing is stored yet.
    EXPECT_TRUE(store->stringBg.empty());
    store->addTolist("/g/Velumbra_1.png", true);

    EXPECT_EQ(store->stringList, (std::vector<std::string>{"/g/Velumbra_1.png"}));
    EXPECT_EQ(store->stringBg, (std::vector<std::string>{"Background_2"}));
    EXPECT_EQ(OnDisk(dataDir, "MyStringList"), "/g/Velumbra_1.png");
    EXPECT_EQ(OnDisk(dataDir, "lsbg"), "Background_2");

    // A new run (the process was killed right after) reads the same record.
    vel::Destroy(&store->node());
    world.engine.reset();
    vel::Engine again(gametest::ConfigWithData(dataDir));
    SaveImage* reread = MakeStore();
    again.Step();
    EXPECT_EQ(reread->stringList, (std::vector<std::string>{"/g/Velumbra_1.png"}));
    EXPECT_EQ(reread->stringBg, (std::vector<std::string>{"Background_2"}));
}

TEST(SaveImageLists, TheListsStayPairedWhateverTheResultScreenDoes) {
    phototest::World world;
    SaveImage* store = MakeStore();
    world.Step();

    // Result screen 1: Save three times — two files (one saved twice in the same second).
    store->addTolist("Background_1", false);
    store->addTolist("/g/one.png", true);
    store->addTolist("Background_1", false);
    store->addTolist("/g/one.png", true);
    store->addTolist("Background_1", false);
    store->addTolist("/g/two.png", true);
    // A failed save reports no path: no picture, no entry.
    store->addTolist("", true);
    store->check = false;  // Home / Next

    // Result screen 2: the write permission is refused — the background is noted, no path comes.
    store->addTolist("Background_3", false);
    store->check = false;

    // Result screen 3.
    store->addTolist("Background_0", false);
    store->addTolist("/g/three.png", true);

    EXPECT_EQ(store->stringList, (std::vector<std::string>{"/g/one.png", "/g/two.png", "/g/three.png"}));
    EXPECT_EQ(store->stringBg, (std::vector<std::string>{"Background_1", "Background_1", "Background_0"}));
}

TEST(SaveImageLists, AWriteBeforeTheFirstFrameKeepsTheStoredPictures) {
    phototest::World world;
    world.engine->preferences().SetString("MyStringList", "/g/old.png");
    world.engine->preferences().SetString("lsbg", "Background_1");
    SaveImage* store = MakeStore();
    // Paused before the store ever ran a frame.
    world.engine->SendAppPause(true);
    EXPECT_EQ(world.engine->preferences().GetString("MyStringList"), "/g/old.png");
    store->addTolist("Background_2", false);
    store->addTolist("/g/new.png", true);
    world.Step();
    EXPECT_EQ(store->stringList, (std::vector<std::string>{"/g/old.png", "/g/new.png"}));
    EXPECT_EQ(store->stringBg, (std::vector<std::string>{"Background_1", "Background_2"}));
}

TEST(SaveImageLists, AnOlderUnpairedRecordIsRealignedForTheNextPicture) {
    phototest::World world;
    // An older build recorded a background for a save the permission refused.
    world.engine->preferences().SetString("MyStringList", "/g/a.png");
    world.engine->preferences().SetString("lsbg", "Background_1,Background_2");
    SaveImage* store = MakeStore();
    world.Step();
    store->addTolist("Background_3", false);
    store->addTolist("/g/b.png", true);
    EXPECT_EQ(store->stringList, (std::vector<std::string>{"/g/a.png", "/g/b.png"}));
    EXPECT_EQ(store->stringBg, (std::vector<std::string>{"Background_1", "Background_3"}));
}

TEST(SaveImageLists, APathHoldingTheSeparatorIsRefusedRatherThanSplitLater) {
    phototest::World world;
    SaveImage* store = MakeStore();
    world.Step();
    vel::ScopedLogCapture log;
    store->addTolist("Background_1", false);
    store->addTolist("/home/a,b/Velumbra_1.png", true);
    EXPECT_TRUE(store->stringList.empty());
    EXPECT_TRUE(store->stringBg.empty());
}
