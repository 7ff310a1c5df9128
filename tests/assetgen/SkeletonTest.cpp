// The two skeletal figures: structure, part pictures and animations.
#include "assetgen/AssetFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using assettest::LoadPicture;
using assettest::ReadJson;
using assettest::Root;

// Checks the exported skeleton files for inner consistency, one figure name per run. Both tests
// read the figure's JSON afresh and share no state. The first gathers bone names, then follows
// each slot to its bone, its attachment in the first skin and that attachment's picture. The
// second walks the bone and slot timelines of the two animations.
class Skeleton : public ::testing::TestWithParam<const char*> {};

TEST_P(Skeleton, BonesSlotsAndSkinAreConsistent) {
    const auto skel = ReadJson(Root() / "Spine" / (std::string(GetParam()) + ".skel.json"));
    ASSERT_TRUE(skel.is_object()) << GetParam();
    EXPECT_EQ(skel["name"], GetParam());
    std::set<std::string> bones;
    for (const auto& b : skel["bones"]) {
        const std::string parent = b["parent"];
        // Parents come before their children so that one pass computes world transforms.
        EXPECT_TRUE(parent.empty() ? bones.empty() : bones.count(parent) == 1) << b["name"];
        // Inserted only after the check, so a bone naming itself as parent fails, and so does a
        // second bone with an empty parent, the set no longer being empty.
        bones.insert(b["name"].get<std::string>());
    }
    ASSERT_FALSE(bones.empty());
    const auto& attachments = skel["skins"][0]["attachments"];
    EXPECT_EQ(skel["skins"][0]["name"], "default");
    EXPECT_GE(skel["slots"].size(), 4u);
    for (const auto& s : skel["slots"]) {
        EXPECT_EQ(bones.count(s["bone"].get<std::string>()), 1u) << s["name"];
        // Fatal because the next line indexes a const JSON object, which is undefined for a
        // missing key.
        ASSERT_TRUE(attachments.contains(s["attachment"].get<std::string>())) << s["name"];
        EXPECT_TRUE(LoadPicture(attachments[s["attachment"].get<std::string>()])) << s["name"];
    }
}

// Keys are sorted and inside the animation; idle ends where it starts, so it loops without a jump.
TEST_P(Skeleton, AppearAndIdleAreWellFormedAndIdleLoops) {
    const auto skel = ReadJson(Root() / "Spine" / (std::string(GetParam()) + ".skel.json"));
    for (const char* name : {"appear", "idle"}) {
        ASSERT_TRUE(skel["animations"].contains(name)) << GetParam() << " lacks " << name;
        const auto& anim = skel["animations"][name];
        const double duration = anim["duration"];
        EXPECT_GT(duration, 0.0);
        // A fatal assertion in this lambda leaves only the lambda, so the remaining timelines are
        // still checked.
        auto checkTimeline = [&](const nlohmann::json& keys, const std::string& what) {
            ASSERT_FALSE(keys.empty()) << what;
            // Starting below zero lets a first key at time 0 pass; keys with equal times pass too.
            double last = -1;
            for (const auto& k : keys) {
                EXPECT_GE(k["time"].get<double>(), last) << what;
                EXPECT_LE(k["time"].get<double>(), duration + 1e-9) << what;
                last = k["time"];
            }
            if (std::string(name) != "idle") return;
            // Takes its key by value, since erasing must not touch the loaded JSON. Time has to
            // differ between the two ends, and the curve is left out of the comparison.
            auto values = [](nlohmann::json k) {
                k.erase("time");
                k.erase("curve");
                return k;
            };
            EXPECT_EQ(values(keys.front()), values(keys.back())) << what << " does not loop";
            EXPECT_DOUBLE_EQ(keys.back()["time"].get<double>(), duration) << what;
        };
        int timelines = 0;
        for (auto& [bone, tls] : anim["bones"].items()) {
            for (auto& [kind, keys] : tls.items()) checkTimeline(keys, bone + "." + kind), ++timelines;
        }
        for (auto& [slot, tls] : anim["slots"].items()) {
            for (auto& [kind, keys] : tls.items()) checkTimeline(keys, slot + "." + kind), ++timelines;
        }
        EXPECT_GE(timelines, 3) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, Skeleton, ::testing::Values("Logo", "HomeFigure"));

}  // namespace
