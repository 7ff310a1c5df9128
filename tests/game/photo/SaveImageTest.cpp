// The saved picture lists: their stored form, pairing one path with one
// background name per picture, and being on disk right after each record.

#include "game/photo/SaveImage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "PhotoTestSupport.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "game/menus/TextNotify.h"
#include "game/photo/WinFrame.h"
#include "game/scenes/PhotoPanels.h"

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
        {"", {}},        {"a", {"a"}}, {"/p/a.png,/p/b.png", {"/p/a.png", "/p/b.png"}}, {"a,,b", {"a", "", "b"}},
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

// A pictures folder whose name holds "," (or "%") is stored as one entry and
// read back as it was; what older builds stored reads as before.
TEST(SaveImageLists, APathHoldingTheSeparatorIsStoredEscapedAndReadsBackWhole) {
    struct Case {
        std::string path;
        std::string stored;
    };
    const Case cases[] = {
        {"/home/a,b/Velumbra_1.png", "/home/a%2Cb/Velumbra_1.png"},
        {"/home/100%/Velumbra_1.png", "/home/100%25/Velumbra_1.png"},
        {"/home/x%2Cy/Velumbra_1.png", "/home/x%252Cy/Velumbra_1.png"},
        {"/home/plain/Velumbra_1.png", "/home/plain/Velumbra_1.png"},
    };
    for (const Case& c : cases) {
        phototest::World world;
        const auto dataDir = world.data / "data";
        SaveImage* store = MakeStore();
        world.Step();
        store->addTolist("Background_1", false);
        EXPECT_TRUE(store->addTolist(c.path, true)) << c.path;
        EXPECT_EQ(OnDisk(dataDir, "MyStringList"), c.stored);
        vel::Destroy(&store->node());
        world.engine.reset();
        vel::Engine again(gametest::ConfigWithData(dataDir));
        SaveImage* reread = MakeStore();
        again.Step();
        EXPECT_EQ(reread->stringList, (std::vector<std::string>{c.path}));
        EXPECT_EQ(reread->stringBg, (std::vector<std::string>{"Background_1"}));
    }
    // Entries an older build stored: a "%" not followed by an escape stays.
    EXPECT_EQ(SaveImage::Split("/p/50%.png,/p/%41.png"), (std::vector<std::string>{"/p/50%.png", "/p/%41.png"}));
}

// The album is the truth: the pictures it holds are in the lists at start
// whatever happened to the record (lost or damaged preferences, a kill
// between the picture and the list, a second instance, a full data folder).
// Recorded entries keep their order and backgrounds.
TEST(SaveImageLists, TheListsAreCompletedFromTheAlbumAtStart) {
    struct Case {
        const char* what;
        std::vector<std::string> recorded;  // names in the album folder, or absolute
        std::vector<std::string> backgrounds;
        std::vector<std::string> album;  // oldest first; "/" at the end: a folder
        std::vector<std::string> paths;  // expected, album names
        std::vector<std::string> expectedBackgrounds;
    };
    const Case cases[] = {
        {"preferences lost", {}, {}, {"a.png", "b.png"}, {"a.png", "b.png"}, {"", ""}},
        {"killed before the list",
         {"a.png"},
         {"Background_3"},
         {"a.png", "b.png"},
         {"a.png", "b.png"},
         {"Background_3", ""}},
        {"recorded order kept",
         {"c.png", "a.png"},
         {"Background_1", "Background_2"},
         {"a.png", "b.png", "c.png"},
         {"c.png", "a.png", "b.png"},
         {"Background_1", "Background_2", ""}},
        {"a recorded file missing",
         {"/elsewhere/x.png", "a.png"},
         {"Background_4", "Background_5"},
         {"a.png"},
         {"/elsewhere/x.png", "a.png"},
         {"Background_4", "Background_5"}},
        {"not pictures", {}, {}, {"notes.txt", "b.png.tmp.999", "dir.png/", "d.jpg", "e.PNG"}, {"d.jpg"}, {""}},
        {"nothing new", {"a.png"}, {"Background_0"}, {"a.png"}, {"a.png"}, {"Background_0"}},
    };
    for (const Case& c : cases) {
        phototest::World world;
        const auto pictures = world.data / "pictures-real";
        const auto album = pictures / "Velumbra";
        std::filesystem::create_directories(album);
        auto when = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        for (const std::string& name : c.album) {
            if (name.back() == '/') {
                std::filesystem::create_directories(album / name);
                continue;
            }
            gametest::WriteText(album / name, "picture " + name);
            std::filesystem::last_write_time(album / name, when);
            when += std::chrono::seconds(1);
        }
        auto full = [&](const std::vector<std::string>& names) {
            std::vector<std::string> out;
            for (const std::string& n : names) out.push_back(n.front() == '/' ? n : (album / n).string());
            return out;
        };
        world.UseDesktopGallery(pictures);
        auto& prefs = world.engine->preferences();
        if (!c.recorded.empty()) {
            prefs.SetString("MyStringList", SaveImage::Join(full(c.recorded)));
            prefs.SetString("lsbg", SaveImage::Join(c.backgrounds));
        }
        SaveImage* store = MakeStore();
        world.Step();
        EXPECT_EQ(store->stringList, full(c.paths)) << c.what;
        EXPECT_EQ(store->stringBg, c.expectedBackgrounds) << c.what;
        // Written back at once, so the record is whole again on disk.
        EXPECT_EQ(OnDisk(world.data / "data", "MyStringList"),
                  c.paths == c.recorded ? std::string("<absent>") : SaveImage::Join(full(c.paths)))
            << c.what;
    }
}

// A hand-edited list that is no text (a number, an array, an object) is
// refused, not read as its JSON text split at its commas.
TEST(SaveImageLists, AStoredListThatIsNotTextIsRefused) {
    for (const char* stored : {R"(["/g/a.png","/g/b.png"])", "5", R"({"a":"/g/a.png,/g/b.png"})"}) {
        SCOPED_TRACE(stored);
        gametest::TempDir data;
        gametest::WriteText(data / "preferences.json",
                            std::string(R"({"MyStringList":)") + stored + R"(,"lsbg":"Background_1"})");
        vel::Engine engine(gametest::ConfigWithData(data.path()));
        vel::ScopedLogCapture log;
        SaveImage* store = MakeStore();
        engine.Step();
        EXPECT_TRUE(store->stringList.empty());
        EXPECT_EQ(gametest::CountLines(log, "SaveImage - the stored \"MyStringList\" is not text; ignored"), 1u);
    }
}

// The browser's copy of the data folder refused (a full quota): the failure
// notice when the refusals start and again for each picture saved while they
// last, never once a second for every draft the editor writes; a kept copy
// ends them. The lists in memory are untouched either way.
TEST(SaveImageStorage, ARefusedCopyShowsTheFailureNoticeOncePerRefusalAndPerPictureSaved) {
    enum Event { Refused, Kept, Picture };
    struct Step {
        Event event;
        bool notice;  // the failure notice shows (again) for this step
    };
    const Step steps[] = {
        {Refused, true},  {Refused, false}, {Refused, false}, {Picture, false}, {Refused, true},
        {Refused, false}, {Kept, false},    {Refused, true},  {Kept, false},    {Kept, false},
    };
    phototest::World world;
    PhotoPanels::Register();
    SaveImage* store = MakeStore();
    auto* notice = vel::Instantiate(*vel::Templates::Find(PhotoPanels::kTextNotify))->GetComponent<TextNotify>();
    world.Step();
    vel::platform::StorageCopy& storage = world.platform().platform.storage();
    int pictures = 0;
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        vel::ScopedLogCapture log;
        if (step.event == Picture)
            store->Record("/g/Velumbra_" + std::to_string(++pictures) + ".png");
        else
            storage.Report(step.event == Kept, "QuotaExceededError");
        world.Step();
        EXPECT_EQ(gametest::CountLines(log, std::string("TextNotify - Show: ") + WinFrame::kFailedText),
                  step.notice ? 1u : 0u)
            << "step " << i;
        if (step.notice) {
            EXPECT_TRUE(notice->IsShowing());
            EXPECT_EQ(notice->txt_Notify->color(), WinFrame::kFailedColor);
            const auto lines = log.ring().Lines();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const vel::LogLine& l) {
                return l.text.find("QuotaExceededError") != std::string::npos;
            })) << "the browser's reason is logged";
        }
    }
    EXPECT_EQ(store->stringList, (std::vector<std::string>{"/g/Velumbra_1.png"}));
}

// A refusal delivered before the store was made (the folder could not be
// read in at the start) is told on its first frame, or once the notice is
// made when that comes later (the launch makes one manager a frame).
TEST(SaveImageStorage, ARefusalBeforeTheStoreIsMadeIsToldWhenItStarts) {
    for (const bool noticeFirst : {true, false}) {
        phototest::World world;
        PhotoPanels::Register();
        world.platform().platform.storage().Report(false, "UnknownError", true);
        world.Step();
        vel::ScopedLogCapture log;
        auto makeNotice = [] {
            return vel::Instantiate(*vel::Templates::Find(PhotoPanels::kTextNotify))->GetComponent<TextNotify>();
        };
        TextNotify* notice = noticeFirst ? makeNotice() : nullptr;
        MakeStore();
        world.Step();
        if (!notice) {
            notice = makeNotice();
            world.Step(2);
        }
        const std::string shown = std::string("TextNotify - Show: ") + WinFrame::kFailedText;
        EXPECT_EQ(gametest::CountLines(log, shown), 1u) << noticeFirst;
        EXPECT_TRUE(notice->IsShowing()) << noticeFirst;
        const auto lines = log.ring().Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const vel::LogLine& l) {
            return l.text.find("could not read the saved data in (UnknownError)") != std::string::npos;
        })) << noticeFirst;
        world.Step();
        EXPECT_EQ(gametest::CountLines(log, shown), 1u) << "once";
    }
}
