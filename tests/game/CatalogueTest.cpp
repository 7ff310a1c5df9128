/*
 * Checks the decoration catalogue and the game's constant tables. Some catalogue tests feed JSON
 * text straight to ObjectDataSO::Parse and compare what the queries by type, share and theme
 * return; the others go through ObjectDataSO::Load, with a temporary or a generated asset folder,
 * and build an Engine on that folder first. The constant tests pin tables that are matched up by
 * index, and a sorting layer list that outlives a single test and so has to be put back at the
 * end.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameTestSupport.h"
#include "engine/core/Layers.h"
#include "engine/render/SortingLayers.h"
#include "game/core/Constant.h"
#include "game/core/KeyCodeGame.h"
#include "game/core/ObjectDataSO.h"

using namespace vel;

namespace {

// A small catalogue with the awkward cases: shared entries of other themes,
// bows without a theme, a non-wrapper in the wrapper list, bad entries.
const char* kFixture = R"({
  "listObjectDatas": [
    {"id":"f1a","objectType":0,"isShare":false,"theme":1,"icon":"","sprite":"F/1a"},
    {"id":"f2a","objectType":0,"isShare":false,"theme":2,"icon":"I/2a","sprite":"F/2a"},
    {"id":"f1s","objectType":0,"isShare":true,"theme":1,"icon":"","sprite":"F/1s"},
    {"id":"bow0","objectType":2,"isShare":true,"theme":0,"icon":"I/b0","sprite":"B/0"},
    {"id":"f2b","objectType":0,"isShare":false,"theme":2,"icon":"","sprite":"F/2b"},
    {"id":"bow2","objectType":2,"isShare":false,"theme":2,"icon":"I/b2","sprite":"B/2"},
    {"id":"badType","objectType":9,"isShare":false,"theme":1,"icon":"","sprite":"X"},
    {"id":"badTheme","objectType":0,"isShare":false,"theme":5,"icon":"","sprite":"X"},
    {"id":"badField","objectType":"Flower","isShare":false,"theme":1,"icon":"","sprite":"X"},
    "not an entry",
    {"id":"pot1","objectType":3,"isShare":false,"theme":1,"icon":"I/p1","sprite":"P/1"},
    {"id":"bg1","objectType":4,"isShare":false,"theme":1,"icon":"I/bg1","sprite":"G/1"}
  ],
  "listWrapperDatas": [
    {"id":"w1","objectType":1,"isShare":false,"theme":1,"icon":"I/w1","sprite":"W/1","topSprite":"W/1top"},
    {"id":"notWrapper","objectType":2,"isShare":false,"theme":1,"icon":"","sprite":"B/x","topSprite":""},
    {"id":"w2","objectType":1,"isShare":true,"theme":2,"icon":"I/w2","sprite":"W/2","topSprite":"W/2top"}
  ]
})";

// Reduces a query result to its ids in list order, so one comparison checks both which entries
// came back and their order.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<ObjectData>>& list) {
    std::vector<std::string> ids;
    for (const auto& e : list) ids.push_back(e->ID());
    return ids;
}

// With share true the query returns every entry of the type and ignores the theme argument: Pot
// with Theme2 still gives pot1, an entry of theme 1. With share false the entry's theme must equal
// the argument, so Background with Theme2 gives nothing, and Bow with None gives only bow0, whose
// theme is 0.
TEST(ObjectDataSO, EntryQueriesFollowTypeThemeAndShareFlagInCatalogueOrder) {
    // The capture is opened before Parse because the warnings counted at the end are logged while
    // parsing.
    ScopedLogCapture log;
    auto so = ObjectDataSO::Parse(kFixture, "fixture");
    struct Case {
        ObjectType type;
        bool share;
        LevelTheme theme;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        // The entries' own isShare never matters.
        {ObjectType::Flower, false, LevelTheme::Theme2, {"f2a", "f2b"}},
        {ObjectType::Flower, false, LevelTheme::Theme1, {"f1a", "f1s"}},
        {ObjectType::Flower, true, LevelTheme::None, {"f1a", "f2a", "f1s", "f2b"}},
        {ObjectType::Bow, true, LevelTheme::None, {"bow0", "bow2"}},
        {ObjectType::Bow, false, LevelTheme::None, {"bow0"}},
        {ObjectType::Pot, true, LevelTheme::Theme2, {"pot1"}},
        {ObjectType::Background, false, LevelTheme::Theme2, {}},
        {ObjectType::Wrapper, true, LevelTheme::None, {}},  // wrappers live in their own list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << " share=" << c.share << " theme=" << int(c.theme));
        EXPECT_EQ(Ids(so->GetListObjectData(c.type, c.share, c.theme)), c.ids);
    }
    // The four bad entries are skipped, each with a line saying why.
    EXPECT_EQ(so->listObjectDatas.size(), 8u);
    // The first list has 12 elements; badType, badTheme, badField and the bare string drop out,
    // which leaves 8. The notWrapper entry in the second list adds no fifth warning: it is well
    // formed, and leaving it out is the job of the wrapper query.
    EXPECT_EQ(log.ring().Count(LogLevel::Warning), 4u);
}

TEST(ObjectDataSO, WrapperQueryKeepsOnlyWrappersWithTheirFields) {
    auto so = ObjectDataSO::Parse(kFixture, "fixture");
    auto wrappers = so->GetListWrapperData();
    // ASSERT rather than EXPECT, since a shorter list would make the indexing below read past its
    // end.
    ASSERT_EQ(wrappers.size(), 2u);
    EXPECT_EQ(wrappers[0]->ID(), "w1");
    EXPECT_EQ(wrappers[0]->TopSprite(), "W/1top");
    EXPECT_EQ(wrappers[0]->Sprite(), "W/1");
    EXPECT_EQ(wrappers[0]->Icon(), "I/w1");
    EXPECT_EQ(wrappers[1]->ID(), "w2");
    EXPECT_TRUE(wrappers[1]->IsShare());
    EXPECT_EQ(wrappers[1]->Theme(), LevelTheme::Theme2);
    // Queries share the catalogue's entries rather than copying them.
    EXPECT_EQ(wrappers[0], so->listWrapperDatas[0]);
}

// Parse reports bad text through the log and still returns an object, so a caller can query the
// result without a null check. The cases cover empty text, broken JSON, a root that is not an
// object and a list field of the wrong type.
TEST(ObjectDataSO, UnreadableTextGivesAnEmptyCatalogue) {
    for (const char* text : {"", "{", "[]", R"({"listObjectDatas":5})"}) {
        SCOPED_TRACE(text);
        ScopedLogCapture log;
        auto so = ObjectDataSO::Parse(text, "bad");
        ASSERT_TRUE(so);
        EXPECT_TRUE(so->listObjectDatas.empty());
        EXPECT_TRUE(so->listWrapperDatas.empty());
        EXPECT_GE(log.ring().Lines().size(), 1u);
    }
}

TEST(ObjectDataSO, LoadsThroughResourcesOncePerRun) {
    gametest::TempDir assets;
    gametest::WriteText(assets / "ObjectDataSO.json", kFixture);
    Engine engine(gametest::ConfigWithData({}, assets.path()));
    // Load takes no engine or folder, so the Engine above, configured with the temporary assets,
    // has to exist by now. The second call must return the same object, not an equal copy.
    auto a = ObjectDataSO::Load();
    ASSERT_TRUE(a);
    EXPECT_EQ(ObjectDataSO::Load(), a);
    ScopedLogCapture log;
    // Unlike Parse with unreadable text, Load with a path that has no file returns null, so its
    // callers do need a check.
    EXPECT_EQ(ObjectDataSO::Load("Missing/Catalogue"), nullptr);
    EXPECT_GE(log.ring().Count(LogLevel::Error), 1u);
}

// The catalogue the asset generator wrote for this build.
TEST(GeneratedCatalogue, GivesEveryFlowerKeyAFlowerPerThemeAndAWrapperGrid) {
    // The generated assets are optional: without them the test skips instead of failing.
    const auto assets = gametest::GeneratedAssets();
    if (assets.empty() || !std::filesystem::exists(assets / "ObjectDataSO.json"))
        GTEST_SKIP() << "no generated catalogue in " << assets;
    Engine engine(gametest::ConfigWithData({}, assets));
    ScopedLogCapture log;
    auto so = ObjectDataSO::Load();
    ASSERT_TRUE(so);
    EXPECT_EQ(log.ring().Count(LogLevel::Warning) + log.ring().Count(LogLevel::Error), 0u)
        << "every generated entry reads cleanly";
    for (LevelTheme theme : {LevelTheme::Theme1, LevelTheme::Theme2}) {
        // Share is false here so that the theme really filters; with true both passes of the loop
        // would see the flowers of both themes.
        auto flowers = so->GetListObjectData(ObjectType::Flower, false, theme);
        SCOPED_TRACE(int(theme));
        EXPECT_GE(flowers.size(), static_cast<size_t>(kKeyCodeGameCount)) << "one flower per key";
        for (const auto& f : flowers) {
            EXPECT_EQ(f->Theme(), theme);
            EXPECT_TRUE(Resources::Exists(f->Sprite(), ".png")) << f->Sprite();
        }
    }
    // The picker's choice: every decoration has its stage picture and its grid icon.
    struct Offer {
        ObjectType type;
        size_t atLeast;
    };
    for (const Offer& offer :
         {Offer{ObjectType::Bow, 16}, Offer{ObjectType::Pot, 16}, Offer{ObjectType::Background, 16}}) {
        // Share is true, so the None argument does not narrow the result and the entries of all
        // themes are counted and checked.
        auto entries = so->GetListObjectData(offer.type, true, LevelTheme::None);
        EXPECT_GE(entries.size(), offer.atLeast) << int(offer.type);
        for (const auto& e : entries) {
            EXPECT_TRUE(Resources::Exists(e->Sprite(), ".png")) << e->Sprite();
            EXPECT_TRUE(Resources::Exists(e->Icon(), ".png")) << e->Icon();
        }
    }
    auto wrappers = so->GetListWrapperData();
    EXPECT_GE(wrappers.size(), 24u);
    // The set collapses duplicates, so its size equals the list's only when no id occurs twice.
    std::set<std::string> ids;
    for (const auto& w : wrappers) {
        EXPECT_TRUE(Resources::Exists(w->Sprite(), ".png")) << w->Sprite();
        EXPECT_TRUE(Resources::Exists(w->TopSprite(), ".png")) << w->TopSprite();
        EXPECT_TRUE(Resources::Exists(w->Icon(), ".png")) << w->Icon();
        ids.insert(w->ID());
    }
    EXPECT_EQ(ids.size(), wrappers.size()) << "wrapper ids are unique";
}

// --- constants ----------------------------------------------------------------

TEST(Constant, CharacterTableAndKeyCodesRunInParallel) {
    // Both sizes are asserted first because the cases index the two tables with the same position.
    // The 94 entries are 26 lower case letters, 26 capitals, 10 digits and two runs of 16 special
    // characters.
    ASSERT_EQ(Constant::arrayLetterKeyboard.size(), 94u);
    ASSERT_EQ(Constant::listKeyCodeGameKeyboard.size(), 94u);
    struct Case {
        size_t at;
        const char* text;
        KeyCodeGame code;
    };
    // The cases sit mostly at the borders of the blocks. Letters follow the keyboard rows, so A is
    // at 26 + 10 = 36, after the ten capitals of the top row. The second run of specials starts at
    // 78 and reuses the codes of the first: index 83 is 78 + 5 and therefore Special6 again.
    const Case cases[] = {
        {0, "q", KeyCodeGame::Q},           {25, "m", KeyCodeGame::M},         {26, "Q", KeyCodeGame::Q},
        {36, "A", KeyCodeGame::A},          {51, "M", KeyCodeGame::M},         {52, "1", KeyCodeGame::Number1},
        {61, "0", KeyCodeGame::Number0},    {62, "!", KeyCodeGame::Special1},  {77, "]", KeyCodeGame::Special16},
        {78, "{", KeyCodeGame::Special1},   {83, "\"", KeyCodeGame::Special6}, {90, "|", KeyCodeGame::Special13},
        {91, "\\", KeyCodeGame::Special14}, {93, "`", KeyCodeGame::Special16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(Constant::arrayLetterKeyboard[c.at], c.text);
        EXPECT_EQ(Constant::listKeyCodeGameKeyboard[c.at], c.code);
    }
    std::set<std::string> distinct;
    for (const auto& s : Constant::arrayLetterKeyboard) {
        EXPECT_EQ(s.size(), 1u) << s;
        distinct.insert(s);
    }
    EXPECT_EQ(distinct.size(), 94u) << "every character appears once";
    // Every key code is used; letters and special keys twice, digits once.
    std::map<KeyCodeGame, int> uses;
    for (KeyCodeGame k : Constant::listKeyCodeGameKeyboard) ++uses[k];
    // The number of distinct codes is checked before the lookups below, because operator[] on a
    // map inserts a missing key and would change the size. The sum works out as 42 codes used
    // twice plus 10 digits used once, which is 94.
    EXPECT_EQ(uses.size(), static_cast<size_t>(kKeyCodeGameCount));
    EXPECT_EQ(uses[KeyCodeGame::L], 2);
    EXPECT_EQ(uses[KeyCodeGame::Number5], 1);
    EXPECT_EQ(uses[KeyCodeGame::Special9], 2);
}

TEST(Constant, KeyCodeNamesAreTheKeyNodesNames) {
    struct Case {
        KeyCodeGame code;
        const char* name;
    };
    // A value outside the enum, such as 60, is turned into its number rather than an empty name.
    for (const Case& c : {Case{KeyCodeGame::Q, "Q"}, Case{KeyCodeGame::M, "M"}, Case{KeyCodeGame::Number1, "Number1"},
                          Case{KeyCodeGame::Number0, "Number0"}, Case{KeyCodeGame::Special16, "Special16"},
                          Case{static_cast<KeyCodeGame>(60), "60"}})
        EXPECT_EQ(ToString(c.code), c.name);
    // L and Z are neighbours in the enum because its letters follow the keyboard rows: ten in the
    // top row and nine in the middle one put L at 18, and Z opens the bottom row at 19.
    EXPECT_EQ(static_cast<int>(KeyCodeGame::L), 18);
    EXPECT_EQ(static_cast<int>(KeyCodeGame::Z), 19);
}

TEST(Constant, LayersAreRegisteredWithTheEngine) {
    EXPECT_EQ(Layers::NameOf(Constant::InteractObjLayer), "InteractObj");
    // The mask is the single bit at the layer's index, so the two constants have to change
    // together.
    EXPECT_EQ(Constant::InteractObjLayerMask, 1 << Constant::InteractObjLayer);
    EXPECT_EQ(Constant::uiLayerIndex, Layers::IndexOf("UI"));
    EXPECT_EQ(std::string(Constant::InteractObjTag), "InteractObj");
    EXPECT_EQ(Constant::cell9by16, Vec2(215, 381));
}

TEST(Constant, DrawingLayersGoAroundTheDefaultLayerOnce) {
    // Registering twice must not add a name twice. A Popup layer that is already in the list keeps
    // its place, so the missing WrapperAndPot and Bow end up after it; only when Popup is missing,
    // as in the second half, is it added last.
    SortingLayers::Set({"Default", "Popup"});
    Constant::RegisterSortingLayers();
    Constant::RegisterSortingLayers();
    EXPECT_EQ(SortingLayers::Names(),
              (std::vector<std::string>{"BackgroundObj", "Default", "Popup", "WrapperAndPot", "Bow"}));
    SortingLayers::Set({"Default"});
    Constant::RegisterSortingLayers();
    EXPECT_EQ(SortingLayers::Names(),
              (std::vector<std::string>{"BackgroundObj", "Default", "WrapperAndPot", "Bow", "Popup"}))
        << "popups draw above everything";
    // The list is static state, so it is reset for the tests that run after this one. The checks
    // above are EXPECTs, which do not leave the function on failure, so this line is still
    // reached.
    SortingLayers::Reset();
}

}  // namespace
