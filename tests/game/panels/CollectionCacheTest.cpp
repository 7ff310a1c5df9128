// The collection browser's picture cache stays within its byte budget while
// the player scrolls a long album: the pictures farthest from the shown rows
// go first, shown ones never, and a dropped picture is decoded again only
// when its slot comes back into view.

#include <gtest/gtest.h>

#include <map>

#include "PanelsTestSupport.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "game/photo/CollectionFrame.h"
#include "game/photo/CollectionGroup.h"
#include "game/photo/CollectionView.h"

using namespace panelstest;

namespace {

class CollectionCache : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Host();
        for (int i = 0; i < 60; ++i) gametest::WriteText(w.Album() / ("p" + std::to_string(i) + ".png"), "picture");
        frame = w.frames->GetFrame<CollectionFrame>();
        frame->pictureMaxSize = 64;  // 36 x 64 RGBA: 9,216 bytes a picture
        // Room for ten pictures, 92,160 bytes. All 60 would take 552,960, so scrolling through the
        // album has to drop some.
        frame->pictures.budgetBytes = 10 * kPicture;
        frame->loadPicture = [this](const std::string& path, int maxSize) {
            ++asked[path];
            auto load = std::make_shared<CollectionPictureLoad>();
            // A maxSize of 64 gives 64 * 9 / 16 = 36 wide and 64 high, the size kPicture is worked
            // out from.
            load->texture = std::make_shared<SizedTexture>(maxSize * 9 / 16, maxSize);
            load->done = true;
            return load;
        };
        frame->Show();
        w.Step(2);
    }
    void ScrollTo(float at) {
        frame->myScroller->SetScrollPosition(at);
        // The tests read the cache straight after this call, so the frames that bring in the new
        // rows and their pictures are run here.
        w.Step(2);
    }
    std::vector<CollectionView*> Shown() {
        std::vector<CollectionView*> out;
        for (auto* cell : frame->myScroller->ActiveCells())
            for (auto& v : static_cast<CollectionGroup*>(cell)->lstLevelMenuView)
                if (v->Index() >= 0) out.push_back(v.Get());
        return out;
    }

    static constexpr size_t kPicture = 36 * 64 * 4;
    World w;
    CollectionFrame* frame = nullptr;
    std::map<std::string, int> asked;
};

}  // namespace

TEST_F(CollectionCache, ScrollingALongAlbumKeepsTheBudgetAndEveryShownPicture) {
    const float end = frame->myScroller->maxScrollPosition();
    ASSERT_GT(end, 0);
    // Half a cell at a time, so no row is jumped over and each picture is asked for on the way.
    for (float at = 0; at <= end; at += frame->heightCell / 2) {
        ScrollTo(at);
        EXPECT_LE(frame->pictures.Bytes(), frame->pictures.budgetBytes) << at;
        for (CollectionView* v : Shown()) {
            ASSERT_TRUE(frame->pictures.Has(v->Index())) << v->Index();
            // The view must show the very sprite the cache holds, not one left from the slot's
            // earlier picture.
            EXPECT_EQ(v->image->sprite(), frame->pictures.Find(v->Index()));
        }
    }
    for (const auto& [path, n] : asked) EXPECT_EQ(n, 1) << path << ": one decode on the way down";
    EXPECT_EQ(asked.size(), frame->lstPathImage.size());
}

TEST_F(CollectionCache, ADroppedPictureIsDecodedAgainOnlyWhenItComesBack) {
    const std::string first = frame->lstPathImage.at(0);
    const float end = frame->myScroller->maxScrollPosition();
    for (float at = 0; at <= end; at += frame->heightCell / 2) ScrollTo(at);
    // The loop can stop up to half a cell short, so this goes to the real end.
    ScrollTo(end);
    EXPECT_FALSE(frame->pictures.Has(0)) << "the top of the album is the farthest from the end";
    EXPECT_EQ(asked[first], 1);
    ScrollTo(0);
    EXPECT_EQ(asked[first], 2);
    EXPECT_TRUE(frame->pictures.Has(0));

    // A budget the album fits in keeps everything: no decode twice.
    frame->pictures.budgetBytes = size_t(1) << 30;
    // Only the counts are cleared. Pictures still cached are not asked for again, so `asked` now
    // lists just those missing at this point, each loaded once over both passes.
    asked.clear();
    for (int pass = 0; pass < 2; ++pass) {
        ScrollTo(frame->myScroller->maxScrollPosition());
        ScrollTo(0);
    }
    for (const auto& [path, n] : asked) EXPECT_EQ(n, 1) << path;
}
