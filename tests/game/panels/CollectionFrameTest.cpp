// The collection browser: the slot sequence, the folder listing, rows and ad
// slots for N pictures through the real template, lazy loading at the slot's
// size with one decode per position, loads that end late or fail, the
// storage permissions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PanelsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/TestPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "game/ads/UINativeAdView.h"
#include "game/photo/CollectionFrame.h"
#include "game/photo/CollectionGroup.h"
#include "game/photo/CollectionView.h"

using namespace panelstest;

namespace {

// One row of the table: `slots` is the exact sequence expected, picture indices in order with -1
// where an ad goes, and `rows` is how many two-slot rows that sequence fills.
struct SlotCase {
    int pictures;
    std::vector<int> slots;
    int rows;
};

class CollectionSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(CollectionSlots, AnAdFollowsEveryThirdPictureTwoSlotsARow) {
    const SlotCase& c = GetParam();
    EXPECT_EQ(CollectionFrame::SlotSequence(c.pictures), c.slots);
    // Adding one before halving rounds up, so an odd count gets a half-filled last row: 9 entries
    // give (9 + 1) / 2 = 5 rows, and none give 0.
    EXPECT_EQ((static_cast<int>(c.slots.size()) + 1) / 2, c.rows);
}

// An ad needs three full pictures before it: six pictures end on their second ad, while the
// seventh picture stands alone at the end with no ad after it.
INSTANTIATE_TEST_SUITE_P(Pictures, CollectionSlots,
                         ::testing::Values(SlotCase{0, {}, 0}, SlotCase{3, {0, 1, 2, -1}, 2},
                                           SlotCase{6, {0, 1, 2, -1, 3, 4, 5, -1}, 4},
                                           SlotCase{7, {0, 1, 2, -1, 3, 4, 5, -1, 6}, 5}),
                         [](const auto& info) { return std::to_string(info.param.pictures) + "Pictures"; });

// Pictures fetched by the browser: answered at once, or held until Finish.
struct FakeLoads {
    // The load is shared with whoever asked, so ending it here later is seen by the panel that
    // still holds it.
    struct Ask {
        std::string path;
        int maxSize;
        std::shared_ptr<CollectionPictureLoad> load;
    };
    std::vector<Ask> asked;
    // Read at the moment of each ask, so it has to be set before the panel opens if the first
    // loads are to wait.
    bool hold = false;
    bool cancellable = false;  // loads that can be stopped, as the engine's are
    // Full paths, compared exactly with the path the panel asks for.
    std::set<std::string> broken;
    std::vector<std::string> cancelled;

    // The returned function points back at this object, which must therefore stay where it is for
    // as long as the panel may ask for pictures.
    CollectionFrame::PictureLoader Loader() {
        return [this](const std::string& path, int maxSize) {
            auto load = std::make_shared<CollectionPictureLoad>();
            asked.push_back({path, maxSize, load});
            // Cancelling is only noted down. The load itself stays open, so a test can still
            // finish it afterwards and play the late answer.
            if (cancellable) load->cancel = [this, path] { cancelled.push_back(path); };
            if (!hold) Finish(asked.back());
            return load;
        };
    }
    // Ends a load with either an error or a portrait 9:16 texture whose height is the size asked
    // for: 160 gives 90 x 160. `done` is set last, when the result is already in place.
    void Finish(Ask& ask) {
        if (broken.count(ask.path))
            ask.load->error = "bad picture " + ask.path;
        else
            ask.load->texture = std::make_shared<SizedTexture>(ask.maxSize * 9 / 16, ask.maxSize);
        ask.load->done = true;
    }
    // Counts every ask for the path, whether it was answered, held or cancelled, so 1 means the
    // picture was requested a single time in the whole test.
    size_t AskedFor(const std::string& path) const {
        return std::count_if(asked.begin(), asked.end(), [&](const Ask& a) { return a.path == path; });
    }
};

class CollectionBrowser : public ::testing::Test {
  protected:
    void SetUp() override { w.Host(); }

    // The content is plain text, not an image. That is enough because the fake loader never opens
    // the file.
    void AddFiles(const std::vector<std::string>& names) {
        for (const auto& name : names) gametest::WriteText(w.Album() / name, "picture");
    }
    // n pictures named p0.png … in the album.
    void AddPictures(int n) {
        for (int i = 0; i < n; ++i) AddFiles({"p" + std::to_string(i) + ".png"});
    }
    // The fake loader goes in before Show, so the very first pictures asked for already go through
    // it. Files and the flags in `loads` that concern those pictures must be set up before this
    // call.
    CollectionFrame* Open() {
        frame = w.frames->GetFrame<CollectionFrame>();
        frame->loadPicture = loads.Loader();
        frame->Show();
        w.Step(2);
        return frame;
    }
    // Ad and empty slots are included, so callers that want pictures keep only those with an index
    // of 0 or more.
    std::vector<CollectionView*> VisibleSlots() {
        std::vector<CollectionView*> out;
        for (auto* cell : frame->myScroller->ActiveCells())
            for (auto& v : static_cast<CollectionGroup*>(cell)->lstLevelMenuView) out.push_back(v.Get());
        return out;
    }
    // Null when the row has no active cell, which is how the tests tell that a row has scrolled
    // out. `k` is 0 for the left slot and 1 for the right and is not checked.
    CollectionView* Slot(int row, int k) {
        auto* cell = frame->myScroller->ActiveCell(row);
        return cell ? static_cast<CollectionGroup*>(cell)->lstLevelMenuView[k].Get() : nullptr;
    }
    void ScrollTo(float position) {
        frame->myScroller->SetScrollPosition(position);
        w.Step(2);
    }
    // Takes the name from the panel's own list, so a test need not assume that position 0 is
    // p0.png. `at` throws if the position is not listed.
    std::string Path(int i) const { return frame->lstPathImage.at(i); }

    World w;
    FakeLoads loads;
    CollectionFrame* frame = nullptr;
    vel::ScopedLogCapture log;
};

TEST_F(CollectionBrowser, ListsOnlyTheAlbumsPngAndJpgFiles) {
    AddFiles({"a.png", "b.jpg", "C.PNG", "notes.txt", "d.jpeg"});
    // A folder with a picture's name must be neither listed nor counted: the log line expects 5,
    // the five real files, counted before the extensions are filtered.
    std::filesystem::create_directories(w.Album() / "folder.png");
    Open();
    std::vector<std::string> names;
    for (const auto& p : frame->lstPathImage) names.push_back(std::filesystem::path(p).filename().string());
    // Sorted because a directory is read in no guaranteed order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.png", "b.jpg"}));
    EXPECT_EQ(frame->directoryPath, w.Album().string());
    EXPECT_EQ(gametest::CountLines(log, "Number of files found: 5"), 1u);
    EXPECT_FALSE(frame->emptyState->activeSelf());
}

TEST_F(CollectionBrowser, AMissingAlbumGivesAnEmptyListAndTheFriendlyLine) {
    // No file was written, so the album folder was never made.
    Open();
    EXPECT_EQ(gametest::CountLines(log, "Directory does not exist: " + w.Album().string()), 1u);
    EXPECT_EQ(frame->amoutPage, 0);
    EXPECT_TRUE(frame->myScroller->ActiveCells().empty());
    EXPECT_TRUE(frame->emptyState->activeSelf());
}

TEST_F(CollectionBrowser, SevenPicturesGiveFiveRowsWithAdSlotsAndAnEmptyEnd) {
    AddPictures(7);
    Open();
    // Seven pictures and two ads are 9 entries, hence 5 rows. An assertion, since the slots read
    // below depend on it.
    ASSERT_EQ(frame->amoutPage, 5);
    // Row 1: picture 2 and an ad; the ad slot hides its picture part and holds a lent native view.
    CollectionView* ad = Slot(1, 1);
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(Slot(1, 0)->Index(), 2);
    EXPECT_EQ(ad->Index(), CollectionView::kAdSlot);
    EXPECT_FALSE(ad->root->activeSelf());
    ASSERT_TRUE(ad->lentNative);
    EXPECT_EQ(ad->lentNative->node().parent(), &ad->node());
    EXPECT_TRUE(ad->lentNative->ShowNative());
    EXPECT_TRUE(Slot(0, 0)->root->activeSelf());

    // The last row has a cell only once it is scrolled into view, and Slot would return null
    // before that.
    ScrollTo(frame->myScroller->maxScrollPosition());
    CollectionView* last = Slot(4, 0);
    CollectionView* empty = Slot(4, 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Index(), 6);
    EXPECT_TRUE(last->root->activeSelf());
    EXPECT_EQ(empty->Index(), CollectionView::kEmptySlot);
    EXPECT_FALSE(empty->root->activeSelf());
    // Row 3, right slot, is entry 3 * 2 + 1 = 7, the second ad.
    EXPECT_EQ(Slot(3, 1)->Index(), CollectionView::kAdSlot);
}

TEST_F(CollectionBrowser, AdViewsAreLentInTurnAndComeBackWhenTheirSlotShowsAPicture) {
    AddPictures(24);  // ad slots at entries 3, 7, 11, ... : rows 1, 3, 5, ...
    Open();
    // 24 pictures bring 8 ads, so three views can serve them all only by being taken back and lent
    // again.
    ASSERT_EQ(frame->lstUINativeView.size(), 3u);
    CollectionView* firstAd = Slot(1, 1);
    ASSERT_TRUE(firstAd && firstAd->lentNative);
    UINativeAdView* lent = firstAd->lentNative.Get();
    EXPECT_EQ(lent, frame->lstUINativeView[0].Get());

    // Scrolling down lends the views to later ad slots, in turn; the view of a
    // cell reused for pictures goes back to the pool, hidden.
    std::set<UINativeAdView*> seen;
    // Moves one row height at a time so that cells are reused gradually and the lending is checked
    // at each stop, not just at the two ends.
    for (float at = 0; at <= frame->myScroller->maxScrollPosition(); at += frame->heightCell) {
        ScrollTo(at);
        for (auto* v : VisibleSlots()) {
            if (v->Index() == CollectionView::kAdSlot) {
                ASSERT_TRUE(v->lentNative);
                EXPECT_EQ(v->lentNative->node().parent(), &v->node());
                seen.insert(v->lentNative.Get());
            } else {
                EXPECT_FALSE(v->lentNative) << v->Index();
            }
        }
    }
    EXPECT_EQ(seen.size(), 3u);
    for (auto& ref : frame->lstUINativeView) {
        UINativeAdView* view = ref.Get();
        // A view is either parked under the pool node or lent to a slot, and it may show its ad
        // only in the second case.
        const bool inAnAdSlot = view->node().parent() != frame->nativePool.Get();
        EXPECT_EQ(view->ShowNative(), inAnAdSlot);
    }
}

TEST_F(CollectionBrowser, PicturesLoadWhenTheirSlotShowsAtTheSlotsSizeAndOncePerPosition) {
    AddPictures(12);
    Open();
    std::set<int> shown;
    for (auto* v : VisibleSlots())
        if (v->Index() >= 0) shown.insert(v->Index());
    ASSERT_FALSE(shown.empty());
    // Without some pictures out of view, the next check could not tell lazy loading from loading
    // everything.
    EXPECT_LT(shown.size(), 12u);
    EXPECT_EQ(loads.asked.size(), shown.size());  // nothing out of view was read

    // Decoded at the slot's display size, not the picture's own.
    CollectionView* first = Slot(0, 0);
    const float scale = vel::ui::Canvas::RootCanvasOf(frame->node())->scaleFactor();
    // The longer side of the slot in canvas units, times the canvas scale, rounded up so the
    // picture is never smaller than its place on screen: 270 x 480 at scale 0.5 would ask for 240.
    EXPECT_EQ(loads.asked[0].maxSize, static_cast<int>(std::ceil(std::max(first->width, first->height) * scale)));
    EXPECT_FLOAT_EQ(first->imageRect->sizeDelta().x, first->width);
    EXPECT_EQ(first->image->sprite(), frame->pictures.Find(first->Index()));

    ScrollTo(frame->myScroller->maxScrollPosition());
    ScrollTo(0);
    // At most once, not exactly once: the scroll jumps straight to the end, so rows in between may
    // never have been shown.
    for (int i = 0; i < 12; ++i) EXPECT_LE(loads.AskedFor(Path(i)), 1u) << i;
    EXPECT_EQ(Slot(0, 0)->image->sprite(), frame->pictures.Find(0));  // back at once from the cache
    EXPECT_EQ(frame->decodesStarted(), static_cast<int>(loads.asked.size()));
}

TEST_F(CollectionBrowser, ALoadEndingAfterItsSlotMovedOnOnlyFillsTheCache) {
    AddPictures(12);
    // `cancellable` stays false, so these loads carry no way to stop them and must run on after
    // their slot is gone.
    loads.hold = true;
    Open();
    CollectionView* first = Slot(0, 0);
    ASSERT_EQ(first->Index(), 0);
    ScrollTo(frame->myScroller->maxScrollPosition());  // row 0's cell is reused further down
    // The load is late only if row 0 has really lost its cell, so this must hold before it is
    // finished.
    ASSERT_EQ(frame->myScroller->ActiveCell(0), nullptr);
    loads.Finish(loads.asked[0]);
    w.Step(2);
    ASSERT_TRUE(frame->pictures.Has(0));
    for (auto* v : VisibleSlots()) {
        EXPECT_NE(v->image->sprite(), frame->pictures.Find(0)) << v->Index();
        if (v->Index() >= 0) {  // still on its way: an empty frame with the loading mark
            EXPECT_EQ(v->image->sprite(), nullptr) << v->Index();
            EXPECT_TRUE(v->loading->activeSelf()) << v->Index();
        }
    }
    ScrollTo(0);
    // Coming back finds the late picture in the cache, so there is no second ask.
    EXPECT_EQ(loads.AskedFor(Path(0)), 1u);
    EXPECT_EQ(Slot(0, 0)->image->sprite(), frame->pictures.Find(0));
}

TEST_F(CollectionBrowser, ASlotScrolledAwayBeforeItsPictureArrivesCancelsItsLoad) {
    AddPictures(12);
    loads.hold = true;
    // Must be set before Open, because the cancel function is attached when a load is asked for.
    loads.cancellable = true;
    Open();
    ASSERT_EQ(Slot(0, 0)->Index(), 0);
    ScrollTo(frame->myScroller->maxScrollPosition());
    ASSERT_EQ(frame->myScroller->ActiveCell(0), nullptr);
    EXPECT_EQ(std::count(loads.cancelled.begin(), loads.cancelled.end(), Path(0)), 1);
    for (auto* v : VisibleSlots()) {  // what shows now keeps loading
        if (v->Index() < 0) continue;
        EXPECT_EQ(std::count(loads.cancelled.begin(), loads.cancelled.end(), Path(v->Index())), 0) << v->Index();
    }

    // A late answer of the cancelled load is not kept; coming back reads the picture again.
    loads.Finish(loads.asked[0]);
    w.Step(2);
    EXPECT_FALSE(frame->pictures.Has(0));
    ScrollTo(0);
    ASSERT_EQ(loads.AskedFor(Path(0)), 2u);
    // Starts at 1 to skip the cancelled first load, which was already finished above, and ends
    // only the new one for the same path.
    for (size_t i = 1; i < loads.asked.size(); ++i)
        if (loads.asked[i].path == Path(0)) loads.Finish(loads.asked[i]);
    w.Step(2);
    ASSERT_TRUE(frame->pictures.Has(0));
    EXPECT_EQ(Slot(0, 0)->image->sprite(), frame->pictures.Find(0));
}

TEST_F(CollectionBrowser, AnUnreadablePictureIsLoggedAndNotReadAgainThisShow) {
    AddPictures(2);
    // Both files are broken so that position 0 fails whichever of them is listed first.
    loads.broken.insert((w.Album() / "p0.png").string());
    loads.broken.insert((w.Album() / "p1.png").string());
    Open();
    EXPECT_EQ(gametest::CountLines(log, "Failed to load image: bad picture " + Path(0)), 1u);
    // Binds the cells again without a new Show, so the remembered failure must still stop a second
    // read.
    frame->myScroller->Reload();  // the slots are shown again
    w.Step(2);
    EXPECT_EQ(loads.AskedFor(Path(0)), 1u);
    EXPECT_TRUE(Slot(0, 0)->root->activeSelf());
    EXPECT_FALSE(Slot(0, 0)->loading->activeSelf());
    EXPECT_TRUE(frame->pictures.empty());
}

TEST_F(CollectionBrowser, BackHidesThePanel) {
    Open();
    frame->btn_Back->Press();
    // Half a second is 0.5 * 60 = 30 frames, time for the panel to finish closing.
    w.Seconds(0.5f);
    EXPECT_FALSE(frame->node().activeSelf());
}

TEST(CollectionOnAndroid, ListsTheCameraAlbumOnceBothStoragePermissionsAreGranted) {
    // Created without the desktop platform, since the test platform with its fake Java bridge and
    // permissions is installed instead.
    World w(false);
    auto fakes = vel::platform::InstallTestPlatform(*w.engine, w.folder / "data", w.folder / "pictures");
    const std::string dcim = (w.folder / "DCIM").string();
    fakes.bridge.DefineStaticField("android.os.Environment", "DIRECTORY_DCIM", std::string("DCIM"));
    fakes.bridge.DefineClass("java.io.File",
                             {{"getAbsolutePath", [dcim](const auto&) { return vel::platform::JavaValue(dcim); }}});
    auto& bridge = fakes.bridge;
    // Completes the chain of Java calls: the public directory call returns a File object, and that
    // object's getAbsolutePath answers with the temporary DCIM folder.
    fakes.bridge.DefineStatic("android.os.Environment", "getExternalStoragePublicDirectory", [&bridge](const auto&) {
        return vel::platform::JavaValue(bridge.NewObject("java.io.File"));
    });
    // Lies under DCIM and not in the desktop album, so it can be found only through the faked Java
    // path.
    gametest::WriteText(w.folder / "DCIM" / "Velumbra" / "Velumbra_20260101_101010.png", "picture");
    // Requests stay unanswered until Set is called, which lets the test look at the state between
    // the two grants.
    fakes.permissions.holdRequests = true;
    vel::ScopedLogCapture log;
    w.Host();
    auto* frame = w.frames->GetFrame<CollectionFrame>();
    FakeLoads loads;
    frame->loadPicture = loads.Loader();
    frame->Show();
    const std::string storage = "Storage: " + (w.folder / "DCIM" / "Velumbra").string();

    // Ten frames without an answer must still give a single request, not one per frame, and the
    // storage must not be touched yet.
    w.Step(10);
    EXPECT_EQ(gametest::CountLines(log, "Requesting ExternalStorageRead permission"), 1u);
    EXPECT_EQ(gametest::CountLines(log, storage), 0u);
    // Granting read only moves on to the write request. The storage line has to wait for the
    // second grant.
    fakes.permissions.Set(vel::platform::kReadExternalStorage, vel::platform::PermissionStatus::Granted);
    w.Step(2);
    EXPECT_EQ(gametest::CountLines(log, "ExternalStorageRead ExternalStorageRead granted"), 1u);
    EXPECT_EQ(gametest::CountLines(log, "Requesting ExternalStorageWrite permission"), 1u);
    EXPECT_EQ(gametest::CountLines(log, storage), 0u);
    fakes.permissions.Set(vel::platform::kWriteExternalStorage, vel::platform::PermissionStatus::Granted);
    w.Step(2);
    EXPECT_EQ(gametest::CountLines(log, storage), 1u);
    EXPECT_EQ(frame->lstPathImage.size(), 1u);
    // One picture is one entry and brings no ad, so (1 + 1) / 2 = 1 row.
    EXPECT_EQ(frame->amoutPage, 1);
}

}  // namespace
