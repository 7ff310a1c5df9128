// The collection popup: one cell per recorded picture, in the order of
// saving, over the background recorded at its position; unreadable or empty
// entries give no cell; a long collection builds and reads only the rows in view.

#include <gtest/gtest.h>

#include "PhotoTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "game/photo/CollectionImg.h"
#include "game/photo/LoadImage.h"
#include "game/photo/SaveImage.h"
#include "game/scenes/PhotoPanels.h"
#include "game/ui/BoxController.h"

using namespace vel;

namespace {

// The cells shown, row by row, left to right.
std::vector<CollectionImg*> Cells(LoadImage* box) {
    std::vector<CollectionImg*> out;
    for (vel::ui::CellView* view : box->list->ActiveCells())
        for (auto& cell : static_cast<CollectionImgRow*>(view)->cells)
            if (cell && cell->node().activeSelf()) out.push_back(cell.Get());
    return out;
}

// Three bytes per pixel, so a step of 3 writes just the first channel.
vel::Image Picture(int w, int h, uint8_t red) {
    vel::Image img = vel::Image::Blank(w, h, 3);
    for (size_t i = 0; i < img.pixels.size(); i += 3) img.pixels[i] = red;
    return img;
}

}  // namespace

TEST(CollectionImgBackground, KnownNamesPickTheirPictureOthersLeaveTheCellsOwn) {
    struct Case {
        const char* name;
        int index;
    };
    for (const Case c :
         {Case{"Background_0", 0}, Case{"Background_3", 3}, Case{"Background_5", 5}, Case{"Background_6", 6},
          Case{"Background_15", 15}, Case{"Background_99", 99}, Case{"Background_100", -1}, Case{"Background_07", -1},
          Case{"Background_", -1}, Case{"Background_1x", -1}, Case{"Background_-1", -1}, Case{"background_1", -1},
          Case{"Wrapper_2", -1}, Case{"Bow_1", -1}, Case{"", -1}})
        EXPECT_EQ(CollectionImg::BackgroundIndex(c.name), c.index) << c.name;
}

// A saved bouquet on one of the later backgrounds shows that background's
// grid picture in its cell; a preloaded one its full picture; a name the
// catalogue lacks leaves the cell's own.
TEST(CollectionImgBackground, LaterBackgroundsShowTheirGridPicture) {
    phototest::World world(true);
    if (!world.render) GTEST_SKIP() << "no headless SDL device";
    if (!Resources::Exists("Sprites/Icons/Backgrounds/Background_12", ".png")) GTEST_SKIP() << "no generated assets";
    SaveImage* store = Node::Create("SaveImage")->AddComponent<SaveImage>();
    world.Step();
    store->stringBg = {"Background_12", "Background_3", "Background_77"};
    Node* n = Node::Create("Cell");
    auto* cell = n->AddComponent<CollectionImg>();
    cell->imgBg = Node::Create("imgBg", n)->AddComponent<ui::Image>();
    for (int i = 0; i < CollectionImg::kBackgrounds; ++i)
        cell->lsImg.push_back(Resources::Load<Sprite>("Sprites/Backgrounds/Background_" + std::to_string(i)));
    const auto own = Resources::Load<Sprite>("Sprites/Backgrounds/Background_0");
    struct Case {
        int id;
        std::shared_ptr<Sprite> shown;
    };
    for (const Case& c : {Case{0, Resources::Load<Sprite>("Sprites/Icons/Backgrounds/Background_12")},
                          Case{1, cell->lsImg[3]}, Case{2, own}}) {
        cell->imgBg->SetSprite(own);
        cell->loadimg(c.id, store);
        ASSERT_TRUE(c.shown) << c.id;
        EXPECT_EQ(cell->imgBg->sprite(), c.shown) << store->stringBg[static_cast<size_t>(c.id)];
    }
}

TEST(LoadImagePopup, ShowsEverySavedPictureInOrderOverItsBackground) {
    phototest::World world(true);
    if (!world.render) GTEST_SKIP() << "no headless SDL device";
    if (!Resources::Exists("Sprites/Backgrounds/Background_0", ".png")) GTEST_SKIP() << "no generated assets";
    const auto album = world.data / "pictures" / "Velumbra";
    std::filesystem::create_directories(album);
    ASSERT_TRUE(ImageFile::SavePng(Picture(1080, 1920, 10), album / "a.png"));
    ASSERT_TRUE(ImageFile::SavePng(Picture(200, 100, 30), album / "c.png"));
    ASSERT_TRUE(ImageFile::SavePng(Picture(64, 64, 40), album / "d.png"));
    const std::string dir = album.string() + "/";
    world.engine->preferences().SetString("MyStringList",
                                          dir + "a.png,," + dir + "gone.png," + dir + "c.png," + dir + "d.png");
    // One background name short of the paths: the last cell keeps its own.
    world.engine->preferences().SetString("lsbg", "Background_1,Background_0,Background_2,Lace_Unknown");
    Node::Create("BoxController")->AddComponent<BoxController>();
    SaveImage* store = Node::Create("SaveImage")->AddComponent<SaveImage>();
    world.Step();
    ASSERT_EQ(store->stringList.size(), 5u);
    PhotoPanels::Register();

    ScopedLogCapture log;
    LoadImage* box = LoadImage::Setup();
    ASSERT_TRUE(box);
    EXPECT_EQ(LoadImage::Setup(), box) << "one popup per scene visit";
    EXPECT_FALSE(box->node().activeSelf()) << "built hidden; the home screen shows it";
    EXPECT_EQ(gametest::CountLines(log, "cout: 5"), 1u);
    EXPECT_EQ(gametest::CountLines(log, "cout: 4"), 1u);
    // The pictures arrive on later frames, decoded off the main thread.
    EXPECT_EQ(box->PendingLoads(), 4);
    ASSERT_TRUE(world.StepUntil([&] { return box->PendingLoads() == 0; }));
    world.Step();
    EXPECT_EQ(gametest::CountLines(log, "Không thể tải ảnh từ đường dẫn: " + dir + "gone.png"), 1u);
    EXPECT_EQ(gametest::CountLines(log, "Ảnh đã được tải và hiển thị thành công."), 3u);

    auto cells = Cells(box);
    ASSERT_EQ(cells.size(), 3u);
    // Pictures in the order of saving, each at its own (scaled) pixel size.
    EXPECT_EQ(cells[0]->raw->texture()->width(), 288);
    EXPECT_EQ(cells[0]->raw->texture()->height(), 512);
    EXPECT_EQ(cells[0]->raw->rectTransform().sizeDelta(), (Vec2{288, 512}));
    EXPECT_EQ(cells[1]->raw->rectTransform().sizeDelta(), (Vec2{200, 100}));
    EXPECT_EQ(cells[2]->raw->rectTransform().sizeDelta(), (Vec2{64, 64}));
    // Backgrounds by position: a.png is 0 ("Background_1"), c.png 3 ("Lace_Unknown"), d.png 4 (none).
    EXPECT_EQ(cells[0]->imgBg->sprite(), cells[0]->lsImg[1]);
    EXPECT_NE(cells[1]->imgBg->sprite(), cells[1]->lsImg[0]);
    EXPECT_NE(cells[1]->imgBg->sprite(), cells[1]->lsImg[2]);
    EXPECT_EQ(cells[1]->imgBg->sprite(), cells[2]->imgBg->sprite()) << "both keep the cell's own background";

    box->Show();
    world.Step(40);
    EXPECT_TRUE(box->node().activeSelf());
    box->close->Press();
    world.Step();
    EXPECT_FALSE(box->node().activeSelf());
}

TEST(LoadImagePopup, AFreshInstallShowsAnEmptyPopup) {
    phototest::World world;
    // Neither preference list is written here, so the store starts with nothing to show and the
    // popup must still be built.
    Node::Create("SaveImage")->AddComponent<SaveImage>();
    world.Step();
    PhotoPanels::Register();
    LoadImage* box = LoadImage::Setup();
    ASSERT_TRUE(box);
    EXPECT_TRUE(Cells(box).empty());
}

// A long collection: only the rows in view are built and only their pictures
// are read; scrolling to the end reads each picture once, keeps the cache
// within its budget, shows every cell with its own picture, and an
// unreadable picture leaves the list with one warning.
TEST(LoadImagePopup, ALongCollectionBuildsAndReadsOnlyTheRowsInView) {
    phototest::World world(true);
    if (!world.render) GTEST_SKIP() << "no headless SDL device";
    const auto album = world.data / "pictures" / "Velumbra";
    std::filesystem::create_directories(album);
    constexpr int kPictures = 41, kUnreadable = 20;
    std::string paths;
    for (int i = 0; i < kPictures; ++i) {
        const auto file = album / ("p" + std::to_string(i) + ".png");
        if (i == kUnreadable)
            gametest::WriteText(file, "not a picture");
        else
            ASSERT_TRUE(ImageFile::SavePng(Picture(10 + i, 20, uint8_t(i)), file));
        paths += (i ? "," : "") + file.string();
    }
    world.engine->preferences().SetString("MyStringList", paths);
    Node::Create("BoxController")->AddComponent<BoxController>();
    SaveImage* store = Node::Create("SaveImage")->AddComponent<SaveImage>();
    world.Step();
    ASSERT_EQ(store->stringList.size(), size_t(kPictures));
    PhotoPanels::Register();

    ScopedLogCapture log;
    LoadImage* box = LoadImage::Setup();
    ASSERT_TRUE(box && box->list);
    box->pictures.budgetBytes = 8 * 50 * 20 * 4;  // eight of the largest pictures
    box->Show();
    ASSERT_TRUE(world.StepUntil([&] { return box->PendingLoads() == 0; }));
    world.Step();
    const int firstReads = box->pictures.decodesStarted();
    EXPECT_GT(firstReads, 0);
    EXPECT_LE(firstReads, 6) << "the rows in view only (two or three of two cells)";

    ui::RecyclingList& list = *box->list;
    const float end = list.maxScrollPosition();
    ASSERT_GT(end, 0);
    int lastShown = -1;
    for (float at = 0;; at = std::min(end, at + box->rowHeight / 2)) {
        list.SetScrollPosition(at);
        ASSERT_TRUE(world.StepUntil([&] { return box->PendingLoads() == 0; })) << at;
        world.Step();
        EXPECT_LE(box->pictures.Bytes(), box->pictures.budgetBytes) << at;
        for (CollectionImg* cell : Cells(box)) {
            ASSERT_TRUE(cell->raw->texture()) << cell->entry;
            EXPECT_EQ(cell->raw->texture()->width(), 10 + cell->entry) << "its own picture";
            EXPECT_NE(cell->entry, kUnreadable);
            lastShown = std::max(lastShown, cell->entry);
        }
        if (at >= end) break;
    }
    EXPECT_EQ(lastShown, kPictures - 1);
    EXPECT_LE(list.createdCellCount(), 4) << "rows are recycled";
    EXPECT_EQ(box->pictures.decodesStarted(), kPictures) << "each picture read once on the way down";
    EXPECT_EQ(box->entries().size(), size_t(kPictures - 1));
    EXPECT_EQ(gametest::CountLines(log, "Không thể tải ảnh từ đường dẫn: " + (album / "p20.png").string()), 1u);
}
