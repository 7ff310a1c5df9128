// The bouquet value without a scene: its pairing rule, its JSON form (and the
// refusal of damaged text, with the reason), and the undo history's rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/bouquet/Bouquet.h"
#include "game/bouquet/EditHistory.h"

namespace {

BouquetObject BqObject(ObjectType kind, std::string id) {
    BouquetObject o;
    o.kind = kind;
    o.id = std::move(id);
    o.layer = "Default";
    return o;
}
BouquetObject BqFlower(std::string id = "Flower_1_A") { return BqObject(ObjectType::Flower, std::move(id)); }
BouquetObject BqWrapper() { return BqObject(ObjectType::Wrapper, "Wrapper_0"); }
BouquetObject BqBow() { return BqObject(ObjectType::Bow, "Bow_0"); }

Bouquet BqMake(std::vector<std::string> entries, std::vector<BouquetObject> objects) {
    Bouquet b;
    b.entries = std::move(entries);
    b.objects = std::move(objects);
    b.background = "Background_0";
    return b;
}

// A bouquet that uses every field with values a float round trip could lose.
Bouquet BqFull() {
    Bouquet b = BqMake({"", "H", " ", "\xC3\xA9", "\n", "", "!"},
                       {BqWrapper(), BqFlower(), BqFlower("Flower_2_E"), BqBow(), BqFlower()});
    b.objects[1].x = 0.1f, b.objects[1].y = -1.3f, b.objects[1].z = 1e-7f;
    b.objects[1].angle = -29.999998f;
    b.objects[2].scaleX = -0.35f, b.objects[2].scaleY = 3.0000002f;
    b.objects[2].mirrored = true;
    b.objects[3].order = 17;
    b.objects[3].layer = "Bow";
    b.spawnX = 0, b.spawnY = 2, b.spawnZ = -0.5f;
    b.background = "Background_3";
    b.cameraMode = true;
    b.flowerSet = 2;
    return b;
}

}  // namespace

TEST(BouquetPairing, TheKthCharacterEntryBelongsToObjectK) {
    struct Case {
        const char* name;
        Bouquet bouquet;
        std::string broken;  // "" when the bouquet keeps the rules; else a part of the reason
    };
    Bouquet nan = BqMake({"a"}, {BqFlower()});
    nan.objects[0].x = std::numeric_limits<float>::quiet_NaN();
    Bouquet inf = BqMake({"a"}, {BqFlower()});
    inf.objects[0].scaleY = std::numeric_limits<float>::infinity();
    Bouquet noId = BqMake({"a"}, {BqFlower("")});
    const Case cases[] = {
        {"empty", BqMake({}, {}), ""},
        {"wrapper, flowers, blanks", BqMake({"", "a", " ", "\n", "b"}, {BqWrapper(), BqFlower(), BqFlower()}), ""},
        {"only blanks", BqMake({" ", "\n", " "}, {}), ""},
        {"a two-byte character", BqMake({"\xC3\xA9"}, {BqFlower()}), ""},
        {"a four-byte character", BqMake({"\xF0\x9F\x8C\xB8"}, {BqFlower()}), ""},
        {"a character without an object", BqMake({"a"}, {}), "has no object"},
        {"an object without an entry", BqMake({}, {BqFlower()}), "have no entry"},
        {"a blank pairs with nothing", BqMake({" "}, {BqFlower()}), "have no entry"},
        {"a character paired with a bow", BqMake({"a"}, {BqBow()}), "does not belong to object 0"},
        {"an empty entry paired with a flower", BqMake({""}, {BqFlower()}), "does not belong to object 0"},
        {"entries out of order", BqMake({"a", ""}, {BqWrapper(), BqFlower()}), "does not belong to object 0"},
        {"two characters in one entry", BqMake({"ab"}, {BqFlower()}), "not one character"},
        {"half a character", BqMake({"\xC3"}, {BqFlower()}), "not one character"},
        {"two wrappers", BqMake({"", ""}, {BqWrapper(), BqWrapper()}), "more than one"},
        {"two bows", BqMake({"", ""}, {BqBow(), BqBow()}), "more than one"},
        {"a background on the stage", BqMake({""}, {BqObject(ObjectType::Background, "Background_1")}),
         "is a background"},
        {"no catalogue id", noId, "no catalogue id"},
        {"a position that is not a number", nan, "not a number"},
        {"an infinite scale", inf, "not a number"},
    };
    for (const Case& c : cases) {
        const std::string got = c.bouquet.Check();
        if (c.broken.empty())
            EXPECT_EQ(got, "") << c.name;
        else
            EXPECT_NE(got.find(c.broken), std::string::npos) << c.name << ": " << got;
    }
}

TEST(BouquetPairing, TheTextIsTheEntriesInOrder) {
    EXPECT_EQ(BqMake({"", "H", " ", "i", "\n", "!"}, {BqWrapper(), BqFlower(), BqFlower(), BqFlower()}).Text(),
              "H i\n!");
}

TEST(BouquetJson, EveryFieldComesBackExactly) {
    const Bouquet b = BqFull();
    ASSERT_EQ(b.Check(), "");
    std::string error;
    const auto back = Bouquet::FromJson(b.ToJson(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, b);
    EXPECT_EQ(back->ToJson(), b.ToJson());
    EXPECT_EQ(Bouquet::FromJson(Bouquet().ToJson()).value(), Bouquet());
    // A bouquet stored before there was a choice of flower sets has the first one.
    std::string older = b.ToJson();
    const size_t at = older.find(",\"flowerSet\":2");
    ASSERT_NE(at, std::string::npos);
    older.erase(at, std::string(",\"flowerSet\":2").size());
    Bouquet expected = b;
    expected.flowerSet = 1;
    EXPECT_EQ(Bouquet::FromJson(older, &error).value_or(Bouquet()), expected) << error;
}

TEST(BouquetJson, DamagedTextIsRefusedWithItsReason) {
    const std::string good = BqFull().ToJson();
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {"empty", "", "not JSON"},
        {"cut short", good.substr(0, good.size() / 2), "not JSON"},
        {"a list", "[1,2]", "not a JSON object"},
        {"nested without end", std::string(5000, '[') + std::string(5000, ']'), "not JSON"},
        {"another version", replaced("\"version\":1", "\"version\":2"), "version 2"},
        {"a version that is no number", replaced("\"version\":1", "\"version\":\"1\""), "version"},
        {"no version", replaced("\"version\":1,", ""), "no \"version\""},
        {"entries not a list", replaced("\"entries\":[", "\"entries\":{\"a\":[") + "", "not JSON"},
        {"an entry that is a number", replaced("\"H\"", "7"), "entry is not a string"},
        {"an unknown kind", replaced("\"kind\":\"bow\"", "\"kind\":\"vase\""), "unknown kind"},
        {"a position as text", replaced("\"order\":17", "\"order\":\"17\""), "order"},
        {"a fractional order", replaced("\"order\":17", "\"order\":17.5"), "order"},
        {"mirroring as a number", replaced("\"mirrored\":true", "\"mirrored\":1"), "mirrored"},
        {"a missing layer", replaced(",\"layer\":\"Bow\"", ""), "has no \"layer\""},
        {"a huge position", replaced("\"z\":0.0,", "\"z\":1e300,"), "out of range"},
        {"a short spawn point", replaced("\"spawn\":[0.0,2.0,-0.5]", "\"spawn\":[0.0,2.0]"), "spawn"},
        {"camera mode as text", replaced("\"cameraMode\":true", "\"cameraMode\":\"yes\""), "cameraMode"},
        {"a third flower set", replaced("\"flowerSet\":2", "\"flowerSet\":3"), "flower set 3"},
        {"a flower set as text", replaced("\"flowerSet\":2", "\"flowerSet\":\"2\""), "flowerSet"},
        {"a broken pairing", replaced("\"entries\":[\"\",\"H\"", "\"entries\":[\"H\",\"\""), "pairing is broken"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Bouquet::FromJson(c.text, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(EditHistory, UndoAndRedoWalkTheStepsAndANewEditEndsTheRedoLine) {
    auto step = [](int n) {
        Bouquet b;
        for (int i = 0; i < n; ++i) b.entries.push_back(" ");
        return b;
    };
    EditHistory h;
    h.Reset(step(0));
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.Undo());
    EXPECT_FALSE(h.Record(step(0))) << "no change is no step";
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(h.Record(step(i)));
    EXPECT_EQ(h.Undo().value(), step(2));
    EXPECT_EQ(h.Undo().value(), step(1));
    EXPECT_EQ(h.Redo().value(), step(2));
    EXPECT_EQ(h.RedoSteps(), 1u);
    EXPECT_TRUE(h.Record(step(7)));
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.Undo().value(), step(2));
    EXPECT_EQ(h.Undo().value(), step(1));
    EXPECT_EQ(h.Undo().value(), step(0));
    EXPECT_FALSE(h.Undo());
    EXPECT_EQ(h.Current(), step(0));
}

TEST(EditHistory, KeepsTheNewestStepsAndForgetsTheOldest) {
    EditHistory h;
    Bouquet b;
    h.Reset(b);
    const size_t edits = EditHistory::kMaxSteps + 50;
    for (size_t i = 0; i < edits; ++i) {
        b.entries.push_back(" ");
        h.Record(b);
    }
    ASSERT_GE(EditHistory::kMaxSteps, 200u);
    EXPECT_EQ(h.UndoSteps(), EditHistory::kMaxSteps);
    size_t undone = 0;
    while (h.Undo()) ++undone;
    EXPECT_EQ(undone, EditHistory::kMaxSteps);
    EXPECT_EQ(h.Current().entries.size(), edits - EditHistory::kMaxSteps);
    EXPECT_EQ(h.RedoSteps(), EditHistory::kMaxSteps);
}
