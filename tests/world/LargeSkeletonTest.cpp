// A skeleton of many bones reads whole (bones, parents, slots, animations
// found by name through an index).
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonData.h"

namespace {

// Builds JSON for a chain of 20000 bones, each the child of the one before, parses it and checks
// that names became the right indices; a second, tiny skeleton shows that a repeated bone name
// fails the parse and fills the error text.
TEST(LargeSkeleton, ASkeletonOfManyBonesReadsWhole) {
    const int n = 20000;
    std::string s = R"({"name":"big","bones":[{"name":"b0"})";
    for (int i = 1; i < n; ++i)
        s += R"(,{"name":"b)" + std::to_string(i) + R"(","parent":"b)" + std::to_string(i - 1) + "\"}";
    s += R"(],"slots":[{"name":"s","bone":"b19999"}],"animations":{"a":{"bones":{"b19999":{},"b0":{}}}}})";
    std::string error;
    auto data = vel::SkeletonData::Parse(s, &error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->bones.size(), size_t(n));
    EXPECT_EQ(data->bones.back().parent, n - 2);
    EXPECT_EQ(data->slots[0].bone, n - 1);
    ASSERT_EQ(data->animations.size(), 1u);
    // The JSON lists b19999 before b0, so the first entry must be index 19999.
    EXPECT_EQ(data->animations[0].bones[0].bone, n - 1);
    EXPECT_FALSE(vel::SkeletonData::Parse(R"({"bones":[{"name":"a"},{"name":"a"}]})", &error));
    EXPECT_EQ(error, "bone a is listed twice");
}

}  // namespace
