// The bouquet value without a scene: its pairing rule, its JSON form (and the
// refusal of damaged text, with the reason), and the undo history's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/bouquet/Bouquet.h"
#include "game/bouquet/EditHistory.h"

namespace {

// Every object starts on layer "Default"; tests that need other layers or drawing orders set them
// afterwards.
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

// Puts the parts together without checking the pairing, so the tests can also build bouquets that
// break the rules.
Bouquet BqMake(std::vector<std::string> entries, std::vector<BouquetObject> objects) {
    Bouquet b;
    b.entries = std::move(entries);
    b.objects = std::move(objects);
    b.background = "Background_0";
    return b;
}

// A bouquet that uses every field with values a float round trip could lose.
Bouquet BqFull() {
    // Entries and objects pair by skipping the blanks: "" goes with the wrapper, "H" with object
    // 1, the two-byte character with object 2, the second "" with the bow and "!" with object 4.
    // So seven entries match five objects.
    Bouquet b = BqMake({"", "H", " ", "\xC3\xA9", "\n", "", "!"},
                       {BqWrapper(), BqFlower(), BqFlower("Flower_2_E"), BqBow(), BqFlower()});
    // Values such as 1e-7 and 3.0000002 change when written with too few digits, which an exact
    // comparison after the round trip reveals.
    b.objects[1].x = 0.1f, b.objects[1].y = -1.3f, b.objects[1].z = 1e-7f;
    b.objects[1].angle = -29.999998f;
    b.objects[2].scaleX = -0.35f, b.objects[2].scaleY = 3.0000002f;
    b.objects[2].mirrored = true;
    // The damaged-text test searches the JSON of this bouquet for literal pieces such as
    // "order":17 and "layer":"Bow". Changing these values means changing its replacements too.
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
    // The pairing here is correct, so the bad number is the one thing Check() can object to. The
    // infinite scale and the empty id below are set up the same way.
    Bouquet nan = BqMake({"a"}, {BqFlower()});
    nan.objects[0].x = std::numeric_limits<float>::quiet_NaN();
    Bouquet inf = BqMake({"a"}, {BqFlower()});
    inf.objects[0].scaleY = std::numeric_limits<float>::infinity();
    Bouquet noId = BqMake({"a"}, {BqFlower("")});
    // Blank entries take up no object: in {"", "a", " ", "\n", "b"} the "b" belongs to object 2,
    // not 4. A character is counted as a whole UTF-8 sequence, so two or four bytes are one
    // character, while "ab" is two and a lone "\xC3" is only a part of one.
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
        // A sound bouquet must give exactly the empty string. For a broken one a part of the
        // reason is enough, so the wording around it may change.
        if (c.broken.empty())
            EXPECT_EQ(got, "") << c.name;
        else
            EXPECT_NE(got.find(c.broken), std::string::npos) << c.name << ": " << got;
    }
}

// Entries of the wrapper and bow kind are empty and add nothing, while blanks and line breaks are
// text and stay.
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
    // Writing the result again must give the same text, so repeated saving doesn't drift.
    EXPECT_EQ(back->ToJson(), b.ToJson());
    // A default bouquet, with no entries and no objects, has to survive the trip as well.
    EXPECT_EQ(Bouquet::FromJson(Bouquet().ToJson()).value(), Bouquet());
    // A bouquet stored before there was a choice of flower sets has the first one.
    std::string older = b.ToJson();
    const size_t at = older.find(",\"flowerSet\":2");
    ASSERT_NE(at, std::string::npos);
    // The leading comma is cut along with the field, so the remaining text is still valid JSON.
    older.erase(at, std::string(",\"flowerSet\":2").size());
    Bouquet expected = b;
    expected.flowerSet = 1;
    // If the text were refused, value_or would supply an empty bouquet: the comparison then fails
    // and prints the reason instead of throwing.
    EXPECT_EQ(Bouquet::FromJson(older, &error).value_or(Bouquet()), expected) << error;
}

TEST(BouquetJson, DamagedTextIsRefusedWithItsReason) {
    const std::string good = BqFull().ToJson();
    // Changes the first occurrence in the good text. A piece that isn't found is reported, because
    // otherwise the case would run on undamaged text without showing why it fails.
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
    // The cases go from the outside in: text that doesn't parse, a wrong version, single fields of
    // the wrong type or range, and last a bouquet whose fields are all valid but whose pairing
    // isn't. There "H" comes first and meets the wrapper, so reading must apply the pairing rule
    // as well. 1e300 is a valid JSON number but too large for a float.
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
    // A bouquet of n blanks needs no objects and differs for every n, so the count alone tells the
    // states apart.
    auto step = [](int n) {
        Bouquet b;
        for (int i = 0; i < n; ++i) b.entries.push_back(" ");
        return b;
    };
    EditHistory h;
    // Sets the base state. It is not a step itself, so there is nothing to undo yet.
    h.Reset(step(0));
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.Undo());
    EXPECT_FALSE(h.Record(step(0))) << "no change is no step";
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(h.Record(step(i)));
    // Undo returns the state that is now current, not the one that was left: after 0, 1, 2, 3 the
    // first undo gives 2.
    EXPECT_EQ(h.Undo().value(), step(2));
    EXPECT_EQ(h.Undo().value(), step(1));
    EXPECT_EQ(h.Redo().value(), step(2));
    // The history stands at 2, so state 3 is the one step still ahead.
    EXPECT_EQ(h.RedoSteps(), 1u);
    // Recording 7 on top of 2 discards 3, so undoing from here gives 2, 1, 0 and never 3.
    EXPECT_TRUE(h.Record(step(7)));
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.Undo().value(), step(2));
    EXPECT_EQ(h.Undo().value(), step(1));
    EXPECT_EQ(h.Undo().value(), step(0));
    EXPECT_FALSE(h.Undo());
    // An undo that is refused at the base leaves the current state as it was.
    EXPECT_EQ(h.Current(), step(0));
}

TEST(EditHistory, KeepsTheNewestStepsAndForgetsTheOldest) {
    EditHistory h;
    Bouquet b;
    h.Reset(b);
    // 50 edits more than the history can hold, so the base and the earliest steps must be dropped.
    const size_t edits = EditHistory::kMaxSteps + 50;
    for (size_t i = 0; i < edits; ++i) {
        b.entries.push_back(" ");
        h.Record(b);
    }
    // A floor for the limit itself: the checks below follow the constant and would still pass if
    // it were made very small.
    ASSERT_GE(EditHistory::kMaxSteps, 200u);
    EXPECT_EQ(h.UndoSteps(), EditHistory::kMaxSteps);
    size_t undone = 0;
    while (h.Undo()) ++undone;
    EXPECT_EQ(undone, EditHistory::kMaxSteps);
    // Each edit adds one entry, so the entry count tells which state was reached. With a limit of
    // 200 there would be 250 edits, and the oldest state left would have 50 entries.
    EXPECT_EQ(h.Current().entries.size(), edits - EditHistory::kMaxSteps);
    // The undone steps are all still there to be redone; walking back forgets nothing.
    EXPECT_EQ(h.RedoSteps(), EditHistory::kMaxSteps);
}

namespace {

// Flowers on "Default" from order 5 up, a wrapper and a pot on "WrapperAndPot", a bow alone on "Bow".
Bouquet BqStacked() {
    Bouquet b = BqMake({"", "a", "b", "c", "", ""},
                       {BqWrapper(), BqFlower(), BqFlower(), BqFlower(), BqBow(), BqObject(ObjectType::Pot, "Pot_0")});
    // Object k gets order 4 + k, so an order in the expected lists shows at once which object held
    // it before.
    const std::pair<const char*, int> layers[] = {{"WrapperAndPot", 4}, {"Default", 5}, {"Default", 6},
                                                  {"Default", 7},       {"Bow", 8},     {"WrapperAndPot", 9}};
    for (size_t i = 0; i < b.objects.size(); ++i)
        b.objects[i].layer = layers[i].first, b.objects[i].order = layers[i].second;
    return b;
}

// Lists the orders by object index, not by drawing position, so {4, 7, 5, 6, 8, 9} means that
// object 1 now draws at 7.
std::vector<int> BqOrders(const Bouquet& b) {
    std::vector<int> out;
    for (const auto& o : b.objects) out.push_back(o.order);
    return out;
}

}  // namespace

TEST(BouquetStacking, AnObjectMovesInFrontOrBehindTheOthersOfItsLayerOnly) {
    using S = Bouquet::Stack;
    struct Case {
        const char* name;
        size_t k;
        S to;
        bool changes;
        std::vector<int> orders;
    };
    // A restack hands out the orders the layer already has. Moving object 1 to the front gives it
    // 7, and the other two flowers close up to 5 and 6. Wrapper and pot share a layer with orders
    // 4 and 9, so they simply swap, and the flowers between them keep theirs. Index 6 is one past
    // the last of the six objects.
    const Case cases[] = {
        {"the back flower to the front", 1, S::ToFront, true, {4, 7, 5, 6, 8, 9}},
        {"a middle flower to the front", 2, S::ToFront, true, {4, 5, 7, 6, 8, 9}},
        {"the front flower to the back", 3, S::ToBack, true, {4, 6, 7, 5, 8, 9}},
        {"the front flower stays in front", 3, S::ToFront, false, {4, 5, 6, 7, 8, 9}},
        {"the back flower stays behind", 1, S::ToBack, false, {4, 5, 6, 7, 8, 9}},
        {"the bow is alone on its layer", 4, S::ToFront, false, {4, 5, 6, 7, 8, 9}},
        {"the bow cannot go behind either", 4, S::ToBack, false, {4, 5, 6, 7, 8, 9}},
        {"the pot behind the wrapper", 5, S::ToBack, true, {9, 5, 6, 7, 8, 4}},
        {"the wrapper in front of the pot", 0, S::ToFront, true, {9, 5, 6, 7, 8, 4}},
        {"out of range", 6, S::ToFront, false, {4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        Bouquet b = BqStacked();
        // Asked before the move, because Restack changes the orders the answer depends on. Both
        // must agree for every case, including the refused ones.
        EXPECT_EQ(b.CanRestack(c.k, c.to), c.changes) << c.name;
        EXPECT_EQ(b.Restack(c.k, c.to), c.changes) << c.name;
        EXPECT_EQ(BqOrders(b), c.orders) << c.name;
        Bouquet rest = b, before = BqStacked();
        // With the orders of both copies set to 0, the comparison covers everything else in the
        // bouquet.
        for (auto& o : rest.objects) o.order = 0;
        for (auto& o : before.objects) o.order = 0;
        EXPECT_EQ(rest, before) << c.name << ": nothing but drawing orders changes";
    }
}

TEST(BouquetStacking, OrdersStayTheLayersOwnAndDistinctWhateverIsRestacked) {
    // Ties (a hand-made bouquet) are made distinct upward; no order ever goes
    // below the layer's lowest (a wrapper's back flap draws at 0, behind every flower).
    Bouquet b = BqStacked();
    // The flowers now hold 5, 5 and 7. The first restack must already turn this into 5, 6 and 7,
    // since the loop checks after every step.
    b.objects[2].order = 5;  // ties with object 1
    // A fixed seed gives the same 200 moves on each run, so a failing step number can be
    // reproduced.
    unsigned state = 7;
    for (int step = 0; step < 200; ++step) {
        state = state * 1103515245u + 12345u;
        // Picks one of the flowers, objects 1 to 3. The choice uses the higher bits because the
        // lowest bits of such a generator repeat after very few steps; the direction comes from
        // another bit of the same state.
        const size_t k = 1 + (state >> 8) % 3;
        b.Restack(k, (state >> 4) & 1 ? Bouquet::Stack::ToFront : Bouquet::Stack::ToBack);
        std::vector<int> flowers{b.objects[1].order, b.objects[2].order, b.objects[3].order};
        std::sort(flowers.begin(), flowers.end());
        // Sorted, the three orders must still be the layer's own set: nothing is lost, doubled or
        // moved out of the range 5 to 7.
        ASSERT_EQ(flowers, (std::vector<int>{5, 6, 7})) << "step " << step;
        // The wrapper, the bow and the pot are on other layers, so moving flowers may not touch
        // their orders.
        ASSERT_EQ(b.objects[0].order, 4);
        ASSERT_EQ(b.objects[4].order, 8);
        ASSERT_EQ(b.objects[5].order, 9);
    }
    // The restacked object is strictly in front (behind) of the rest of its layer.
    b.Restack(2, Bouquet::Stack::ToFront);
    EXPECT_GT(b.objects[2].order, std::max(b.objects[1].order, b.objects[3].order));
    b.Restack(2, Bouquet::Stack::ToBack);
    EXPECT_LT(b.objects[2].order, std::min(b.objects[1].order, b.objects[3].order));
}
