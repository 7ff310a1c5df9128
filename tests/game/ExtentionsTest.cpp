/*
 * Checks the game's small helpers: time text, guarded label writes, tween stopping and the random
 * picks. The random tests share one generator, Extentions::rng(), and seed it first so that their
 * results do not depend on which tests ran before; the label and tween tests need an Engine only
 * where real widgets or tweens are involved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "GameTestSupport.h"
#include "engine/ui/Text.h"
#include "game/core/Extentions.h"

using namespace vel;

namespace {

TEST(Extentions, HoursBySecondsPadsToTwoDigitsAndNeverWrapsHours) {
    struct Case {
        int64_t secs;
        const char* text;
    };
    // 3661 is one hour, one minute and one second. Hours are not reduced by days, so 90000 seconds
    // read 25:00:00, and they may grow past two digits. A negative time reads as zero.
    const Case cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},    {60, "00:01:00"},      {3661, "01:01:01"},
        {86399, "23:59:59"}, {90000, "25:00:00"}, {360000, "100:00:00"}, {-5, "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Extentions::GetHoursBySeconds(c.secs), c.text) << c.secs;
}

// Any widget with SetText will do.
struct FakeText {
    std::string text = "before";
    int writes = 0;
    void SetText(std::string t) {
        text = std::move(t);
        ++writes;
    }
};

TEST(Extentions, CheckSetStringWritesOnlyRealContent) {
    ScopedLogCapture log;
    FakeText label;
    EXPECT_FALSE(Extentions::CheckSetString(&label, ""));
    EXPECT_EQ(label.text, "before");
    // The type is spelled out because it cannot be deduced from nullptr. This call and the one
    // with empty content each log one line, hence the count of 2.
    EXPECT_FALSE(Extentions::CheckSetString<FakeText>(nullptr, "x"));
    EXPECT_EQ(gametest::CountLines(log, "Fall: text or content == null"), 2u);
    EXPECT_TRUE(Extentions::CheckSetString(&label, "00:01:00"));
    EXPECT_EQ(label.text, "00:01:00");
    EXPECT_EQ(label.writes, 1);
}

TEST(Extentions, CheckSetStringDrivesTheUiLabel) {
    Engine engine;
    auto* label = Node::Create("txt_Time")->AddComponent<ui::Text>();
    EXPECT_TRUE(Extentions::CheckSetString(label, "01:01:01"));
    EXPECT_EQ(label->text(), "01:01:01");
    EXPECT_FALSE(Extentions::CheckSetString(label, ""));
    EXPECT_EQ(label->text(), "01:01:01");
}

TEST(Extentions, CheckKillTweenCompletesOrStopsALiveTweenOnly) {
    Engine engine;
    Tween none;
    Extentions::CheckKillTween(none, true);  // no tween: nothing, no failure

    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete);
        float value = 0;
        int completions = 0;
        // The callbacks refer to locals of this pass, so the tween must be dead before the pass
        // ends; CheckKillTween sees to that in both cases.
        Tween t = engine.tweens().To(0.f, 1.f, 1.f, std::function<void(float)>([&](float v) { value = v; }));
        t.OnComplete([&] { ++completions; });
        // Ten frames must leave the tween unfinished, or the pass without completion would already
        // find the value at 1.
        engine.Run(10);
        Extentions::CheckKillTween(t, complete);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(completions, complete ? 1 : 0);
        if (complete)
            EXPECT_FLOAT_EQ(value, 1.f);
        else
            EXPECT_LT(value, 1.f);
        Extentions::CheckKillTween(t, true);  // already dead: nothing more
        EXPECT_EQ(completions, complete ? 1 : 0);
    }
}

// A seeded run picks the same on every build: std::mt19937's output is fixed
// by the standard, and the picks from it are the game's own (a library's
// uniform_int_distribution drew otherwise in the browser build).
TEST(Extentions, RandomIndexIsInRangeUniformAndTheSameOnEveryLibrary) {
    Extentions::rng().seed(7);
    std::vector<size_t> first;
    for (int i = 0; i < 12; ++i) first.push_back(Extentions::RandomIndex(3));
    // The expected picks depend on the seed and on how many numbers each pick draws, so a change
    // to RandomIndex that draws differently shows up here.
    EXPECT_EQ(first, (std::vector<size_t>{0, 0, 2, 0, 1, 2, 2, 1, 2, 0, 1, 0}));
    // An empty range also gives 0, which is not a valid index into an empty list, so callers have
    // to check for that themselves.
    EXPECT_EQ(Extentions::RandomIndex(0), 0u);
    EXPECT_EQ(Extentions::RandomIndex(1), 0u);
    std::vector<int> counts(5);
    for (int i = 0; i < 50000; ++i) {
        const size_t k = Extentions::RandomIndex(5);
        ASSERT_LT(k, 5u);
        ++counts[k];
    }
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(Extentions, ShuffleKeepsTheElementsAndReachesEveryOrder) {
    Extentions::rng().seed(1234);
    std::vector<int> empty, one{7};
    Extentions::Shuffle(empty);
    Extentions::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});

    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 600; ++i) {
        // Every round starts from the same order, so each of the 6 results should come up about
        // 100 times in 600; the bound of 60 leaves room for chance.
        std::vector<int> v{1, 2, 3};
        Extentions::Shuffle(v);
        ++seen[v];
    }
    EXPECT_EQ(seen.size(), 6u) << "all 3! orders come up";
    for (const auto& [order, n] : seen) EXPECT_GT(n, 60) << "roughly uniform";

    std::vector<std::string> words{"a", "b", "c", "d", "e", "f", "g", "h"};
    auto copy = words;
    Extentions::Shuffle(copy);
    std::sort(copy.begin(), copy.end());
    // The words were in sorted order to begin with, so sorting the shuffled copy must restore them
    // exactly if none was lost or doubled.
    EXPECT_EQ(copy, words);
}

}  // namespace
