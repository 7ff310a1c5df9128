// The picture cache on its own, without a scene: one load per position,
// failures kept until a new listing, loads that end after their position
// named another file, cancelling what scrolled away, and the byte budget
// dropping the farthest pictures first while shown ones stay.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PanelsTestSupport.h"
#include "game/photo/PictureCache.h"

namespace {

using panelstest::SizedTexture;

// Loads that wait until the test ends them.
struct Loads {
    std::map<std::string, std::vector<std::shared_ptr<CollectionPictureLoad>>> asked;
    std::vector<std::string> cancelled;
    bool cancellable = true;

    PictureCache::Loader Loader() {
        return [this](const std::string& path, int maxSize) {
            auto load = std::make_shared<CollectionPictureLoad>();
            if (cancellable) load->cancel = [this, path] { cancelled.push_back(path); };
            load->texture = std::make_shared<SizedTexture>(maxSize, maxSize);  // handed over once `done`
            asked[path].push_back(load);
            return load;
        };
    }
};

std::string File(int i) { return "/album/p" + std::to_string(i) + ".png"; }

// Requests and ends the load of position i at once (a 10 x 10 picture: 400 bytes).
PictureCache::Outcome LoadNow(PictureCache& cache, Loads& loads, int i) {
    auto load = cache.Request(i, File(i), 10, loads.Loader());
    if (!load) return PictureCache::Outcome::Stale;
    load->done = true;
    return cache.Finish(i, File(i), File(i), load);
}

}  // namespace

TEST(PictureCache, OneLoadAPositionAndTheKeptPictureIsNamedAfterItsFile) {
    PictureCache cache;
    Loads loads;
    auto load = cache.Request(0, File(0), 64, loads.Loader());
    ASSERT_TRUE(load);
    EXPECT_TRUE(cache.Loading(0));
    EXPECT_FALSE(cache.Request(0, File(0), 64, loads.Loader())) << "a position already loading is not asked twice";
    load->done = true;
    std::shared_ptr<vel::Sprite> sprite;
    EXPECT_EQ(cache.Finish(0, File(0), File(0), load, &sprite), PictureCache::Outcome::Loaded);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(cache.Find(0), sprite);
    EXPECT_EQ(sprite->name(), File(0));
    EXPECT_FALSE(cache.Loading(0));
    EXPECT_FALSE(cache.Request(0, File(0), 64, loads.Loader())) << "a kept picture is not decoded again";
    EXPECT_EQ(cache.decodesStarted(), 1);
    EXPECT_EQ(cache.Bytes(), size_t(64 * 64 * 4));
}

TEST(PictureCache, AFailedPositionWaitsForANewListingAndALateLoadOfAnotherFileIsDropped) {
    PictureCache cache;
    Loads loads;
    auto broken = cache.Request(1, File(1), 10, loads.Loader());
    broken->texture.reset();
    broken->error = "bad picture";
    broken->done = true;
    EXPECT_EQ(cache.Finish(1, File(1), File(1), broken), PictureCache::Outcome::Failed);
    EXPECT_TRUE(cache.Failed(1));
    EXPECT_FALSE(cache.Request(1, File(1), 10, loads.Loader()));

    // A load under way when the album is listed again, position 2 now naming another file.
    auto late = cache.Request(2, File(2), 10, loads.Loader());
    cache.KeepUnchanged({File(0), File(1), File(2)}, {File(0), File(1), "/album/new.png"});
    EXPECT_FALSE(cache.Failed(1)) << "a new listing tries a failed file again";
    late->done = true;
    EXPECT_EQ(cache.Finish(2, File(2), "/album/new.png", late), PictureCache::Outcome::Stale);
    EXPECT_FALSE(cache.Has(2));

    // No loader, or one that gives nothing: an ended load that fails, not a wait forever.
    auto none = cache.Request(3, File(3), 10, nullptr);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->done);
    EXPECT_EQ(cache.Finish(3, File(3), File(3), none), PictureCache::Outcome::Failed);
}

TEST(PictureCache, ANewListingKeepsOnlyThePicturesOfUnchangedPositions) {
    PictureCache cache;
    Loads loads;
    for (int i = 0; i < 3; ++i) ASSERT_EQ(LoadNow(cache, loads, i), PictureCache::Outcome::Loaded);
    cache.KeepUnchanged({File(0), File(1), File(2)}, {File(0), "/album/other.png"});
    EXPECT_TRUE(cache.Has(0));
    EXPECT_FALSE(cache.Has(1)) << "another file at that position";
    EXPECT_FALSE(cache.Has(2)) << "the list is shorter now";
}

TEST(PictureCache, LoadsOfHiddenPositionsAreCancelledOnlyWhenTheyCanBe) {
    PictureCache cache;
    Loads loads;
    auto shown = cache.Request(0, File(0), 10, loads.Loader());
    auto hidden = cache.Request(1, File(1), 10, loads.Loader());
    auto ended = cache.Request(2, File(2), 10, loads.Loader());
    ended->done = true;  // ended, not taken yet: stays to be taken
    loads.cancellable = false;
    auto unstoppable = cache.Request(3, File(3), 10, loads.Loader());

    cache.CancelExcept({0});
    EXPECT_EQ(loads.cancelled, std::vector<std::string>{File(1)});
    EXPECT_TRUE(hidden->cancelled);
    EXPECT_FALSE(cache.Loading(1));
    EXPECT_TRUE(cache.Loading(0));
    EXPECT_TRUE(cache.Loading(2));
    EXPECT_TRUE(cache.Loading(3));
    // The cancelled load ending anyway (its worker had started) fills nothing.
    hidden->done = true;
    EXPECT_EQ(cache.Finish(1, File(1), File(1), hidden), PictureCache::Outcome::Stale);
    EXPECT_FALSE(cache.Has(1));
    // Back into view: asked again.
    EXPECT_TRUE(cache.Request(1, File(1), 10, loads.Loader()));
    EXPECT_EQ(loads.asked[File(1)].size(), 2u);
    unstoppable->done = true;
    EXPECT_EQ(cache.Finish(3, File(3), File(3), unstoppable), PictureCache::Outcome::Loaded);
}

struct TrimCase {
    const char* name;
    size_t budgetPictures;  // the budget in 400-byte pictures
    std::set<int> shown;
    std::set<int> kept;
};

class PictureCacheTrim : public ::testing::TestWithParam<TrimCase> {};

TEST_P(PictureCacheTrim, TheFarthestFromTheShownGoFirstAndShownOnesStay) {
    const TrimCase& c = GetParam();
    PictureCache cache;
    Loads loads;
    cache.budgetBytes = c.budgetPictures * 400;
    for (int i = 0; i < 10; ++i) ASSERT_EQ(LoadNow(cache, loads, i), PictureCache::Outcome::Loaded);
    cache.Trim(c.shown);
    std::set<int> kept;
    for (int i = 0; i < 10; ++i)
        if (cache.Has(i)) kept.insert(i);
    EXPECT_EQ(kept, c.kept);
}

INSTANTIATE_TEST_SUITE_P(Budgets, PictureCacheTrim,
                         ::testing::Values(TrimCase{"WithinBudget", 10, {4, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           TrimCase{"AroundTheMiddle", 4, {4, 5}, {2, 3, 4, 5}},
                                           TrimCase{"AtTheEnd", 3, {8, 9}, {7, 8, 9}},
                                           TrimCase{"ShownPastTheBudget", 1, {0, 1, 2}, {0, 1, 2}},
                                           TrimCase{"NothingShown", 2, {}, {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });
