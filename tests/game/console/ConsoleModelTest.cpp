// The console's model: lines past its capacity leave from the oldest end,
// out of their kind's count and out of the filtered list as well.
#include <gtest/gtest.h>

#include "game/console/ConsoleModel.h"

using vel::LogLevel;
using vel::LogLine;

// With a capacity of 3 and five lines appended, the first two leave: "keep 1", the only error and
// on the filtered list, and "drop 2", which the filter had hidden. So both a visible and a hidden
// line are removed.
TEST(ConsoleModel, TheOldestLinesLeaveTheCountsAndTheFilteredList) {
    ConsoleModel model(3);
    model.SetFilter("keep");
    model.Append({{LogLevel::Error, "keep 1", {}, 1}, {LogLevel::Info, "drop 2", {}, 2}});
    // Reading the flag also clears it. This call uses up the rebuild from SetFilter, so each later
    // check sees only the Append before it.
    EXPECT_TRUE(model.TakeRebuilt()) << "the filter rebuilt the list";
    model.Append({{LogLevel::Info, "keep 3", {}, 3}});
    EXPECT_FALSE(model.TakeRebuilt()) << "a line at the end only extends it";
    model.Append({{LogLevel::Warning, "keep 4", {}, 4}, {LogLevel::Info, "Keep 5", {}, 5}});
    EXPECT_TRUE(model.TakeRebuilt()) << "lines left at the front";

    EXPECT_EQ(model.size(), 3u);
    EXPECT_EQ(model.Count(ConsoleKind::Error), 0u);
    EXPECT_EQ(model.Count(ConsoleKind::Normal), 2u);
    EXPECT_EQ(model.Count(ConsoleKind::Warning), 1u);
    std::vector<std::string> shown;
    for (size_t i = 0; i < model.visibleCount(); ++i) shown.push_back(model.Visible(i).text);
    // "Keep 5" is listed because the filter ignores case.
    EXPECT_EQ(shown, (std::vector<std::string>{"keep 3", "keep 4", "Keep 5"}));

    model.SetShown(ConsoleKind::Warning, false);
    // An ASSERT, because Visible(1) needs two entries. The index counts within the filtered list:
    // "keep 3" is 0 and "Keep 5" is 1.
    ASSERT_EQ(model.visibleCount(), 2u);
    EXPECT_EQ(model.Visible(1).sequence, 5u);
    model.Clear();
    EXPECT_EQ(model.visibleCount(), 0u);
    // This line passes the filter and is no warning, so it appears whether or not Clear keeps
    // those settings.
    model.Append({{LogLevel::Info, "keep 6", {}, 6}});
    ASSERT_EQ(model.visibleCount(), 1u);
    EXPECT_EQ(model.Visible(0).text, "keep 6");
}

// Lines appended while a filter or a switch is set: only those that pass
// join the visible list, in order; the counts take them all.
struct AppendCase {
    const char* name;
    const char* filter;
    bool errorsShown;
    std::vector<std::string> visible;
};

class ConsoleModelAppend : public ::testing::TestWithParam<AppendCase> {};

TEST_P(ConsoleModelAppend, OnlyLinesThatPassJoinTheList) {
    const AppendCase& c = GetParam();
    // Ten is well above the four lines appended, so none leaves the front, which would count as a
    // rebuild.
    ConsoleModel model(10);
    model.SetFilter(c.filter);
    model.SetShown(ConsoleKind::Error, c.errorsShown);
    // Drops the flag raised while setting up, so that the check below sees only the appends.
    model.TakeRebuilt();
    model.Append({{LogLevel::Info, "keep 1", {}, 1}, {LogLevel::Error, "drop 2", {}, 2}});
    model.Append({{LogLevel::Error, "Keep 3", {}, 3}, {LogLevel::Warning, "other 4", {}, 4}});
    EXPECT_FALSE(model.TakeRebuilt()) << "new lines only extend the list";
    std::vector<std::string> shown;
    for (size_t i = 0; i < model.visibleCount(); ++i) shown.push_back(model.Visible(i).text);
    EXPECT_EQ(shown, c.visible);
    EXPECT_EQ(model.Count(ConsoleKind::Error), 2u);
}

INSTANTIATE_TEST_SUITE_P(Filters, ConsoleModelAppend,
                         ::testing::Values(AppendCase{"NoFilter", "", true, {"keep 1", "drop 2", "Keep 3", "other 4"}},
                                           AppendCase{"Filter", "keep", true, {"keep 1", "Keep 3"}},
                                           AppendCase{"ErrorsOff", "", false, {"keep 1", "other 4"}},
                                           AppendCase{"FilterAndErrorsOff", "keep", false, {"keep 1"}},
                                           AppendCase{"NothingPasses", "none", true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });
