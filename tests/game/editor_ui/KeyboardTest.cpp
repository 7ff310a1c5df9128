// The flower keyboard: its 94 keys in table order on their pages, flowers by
// key code and theme, the pages, and typing through the real controller.
#include <gtest/gtest.h>

#include <algorithm>

#include "EditorUiTestSupport.h"
#include "engine/core/Resources.h"
#include "game/editor/Constant.h"
#include "game/editor/KeyPressEffect.h"

using namespace vel;
using editorui::EditorScene;

namespace {

// The page node a key sits on (its nearest ancestor named like a page).
std::string PageOf(const KeyboardButtonController& key) {
    for (const Node* n = key.node().parent(); n; n = n->parent()) {
        const std::string& name = n->name();
        if (name.find("Row") != std::string::npos || name == "numbers" || name.rfind("splChars", 0) == 0) return name;
    }
    return "";
}

std::vector<std::string> ShownPages(EditorScene& s) {
    std::vector<std::string> shown;
    for (const char* page : {"smallAlphaRow1", "smallAlphaRow2", "smallAlphaRow3", "capitalAlphaRow1",
                             "capitalAlphaRow2", "capitalAlphaRow3", "numbers", "splCharsNum1", "splCharsNum2",
                             "splChars1", "splChars2", "actionNumbers", "actionSmallLetters", "actionCapitalLetters"})
        if (s.Find(page)->activeSelf()) shown.emplace_back(page);
    return shown;
}

}  // namespace

TEST(Keyboard, NinetyFourKeysFollowTheTableAndSitOnTheirPages) {
    EditorScene s;
    const auto& keys = s.Keyboard()->listKeyBtn;
    ASSERT_EQ(keys.size(), 94u);
    struct Run {
        size_t first, count;
        std::vector<std::string> pages;
    };
    const Run runs[] = {
        {0, 10, {"smallAlphaRow1"}},       {10, 9, {"smallAlphaRow2"}},   {19, 7, {"smallAlphaRow3"}},
        {26, 10, {"capitalAlphaRow1"}},    {36, 9, {"capitalAlphaRow2"}}, {45, 7, {"capitalAlphaRow3"}},
        {52, 10, {"numbers"}},             {62, 10, {"splCharsNum1"}},    {72, 6, {"splCharsNum2"}},
        {78, 10, {"splChars1"}},           {88, 6, {"splChars2"}},
    };
    for (const Run& run : runs)
        for (size_t i = run.first; i < run.first + run.count; ++i) {
            const KeyboardButtonController* key = keys[i].Get();
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(key->KeyCode(), Constant::listKeyCodeGameKeyboard[i]) << i;
            EXPECT_EQ(key->Letter(), Constant::arrayLetterKeyboard[i]) << i;
            EXPECT_EQ(key->node().name(), "KeyButton_" + ToString(key->KeyCode())) << i;
            EXPECT_EQ(PageOf(*key), run.pages[0]) << i;
        }
    EXPECT_EQ(keys[83]->Letter(), "\"");
    EXPECT_EQ(keys[91]->Letter(), "\\");
    // Fixed keys are never numbered.
    for (const char* fixed : {"KeyDelete", "KeySpace", "KeyEnter", "KeyShift", "actionNumbers"})
        EXPECT_NE(s.Find(fixed), nullptr) << fixed;
}

class KeyboardFlowers : public ::testing::TestWithParam<LevelTheme> {};

// The generated catalogue lists each theme's flowers in key-code order, so
// every key wears the flower named after its own code.
TEST_P(KeyboardFlowers, EachKeyWearsTheFlowerOfItsCodeFromTheLevelsTheme) {
    const LevelTheme theme = GetParam();
    EditorScene s({.theme = theme});
    const std::string prefix = "Flower_" + std::to_string(static_cast<int>(theme)) + "_";
    for (const auto& ref : s.Keyboard()->listKeyBtn) {
        const KeyboardButtonController* key = ref.Get();
        ASSERT_TRUE(key->objectData) << key->node().name();
        EXPECT_EQ(key->objectData->ID(), prefix + ToString(key->KeyCode()));
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, KeyboardFlowers, ::testing::Values(LevelTheme::Theme1, LevelTheme::Theme2));

TEST(Keyboard, AShortThemeFillsKeysInOrderAndTheRestKeepTheirFlowers) {
    EditorScene s({.catalogue = editorui::SmallCatalogue(40)});
    KeyboardTabFrame* keyboard = s.Keyboard();
    auto flowerOf = [&](KeyCodeGame code) -> std::string {
        for (const auto& ref : keyboard->listKeyBtn)
            if (ref->KeyCode() == code) return ref->objectData ? ref->objectData->ID() : "none";
        return "missing";
    };
    for (int code = 0; code < 40; ++code)
        EXPECT_EQ(flowerOf(static_cast<KeyCodeGame>(code)), "F" + std::to_string(code)) << code;
    for (int code = 40; code < 52; ++code) EXPECT_EQ(flowerOf(static_cast<KeyCodeGame>(code)), "none") << code;

    // A theme with two flowers: Q and W change, everything else keeps its flower.
    keyboard->SetObjectFilter(ObjectType::Flower, false, LevelTheme::Theme2);
    EXPECT_EQ(flowerOf(KeyCodeGame::Q), "T2_0");
    EXPECT_EQ(flowerOf(KeyCodeGame::W), "T2_1");
    EXPECT_EQ(flowerOf(KeyCodeGame::E), "F2");
    EXPECT_EQ(flowerOf(KeyCodeGame::Special4), "F39");
}

TEST(Keyboard, ShowingThePanelAgainRenumbersAndRefillsTheSameKeys) {
    EditorScene s;
    KeyboardTabFrame* keyboard = s.Keyboard();
    std::vector<KeyboardButtonController*> before;
    std::vector<std::string> names, flowers;
    for (const auto& ref : keyboard->listKeyBtn) {
        before.push_back(ref.Get());
        names.push_back(ref->node().name());
        flowers.push_back(ref->objectData->ID());
    }
    s.Tap(s.Find("wrapperTab"));
    s.Tap(s.Find("flowerTab"));
    ASSERT_EQ(s.Keyboard(), keyboard) << "the panel is made once";
    ASSERT_EQ(keyboard->listKeyBtn.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(keyboard->listKeyBtn[i].Get(), before[i]);
        EXPECT_EQ(keyboard->listKeyBtn[i]->node().name(), names[i]);
        EXPECT_EQ(keyboard->listKeyBtn[i]->objectData->ID(), flowers[i]);
    }
}

// Each page operation, from a fresh keyboard, with the pages shown after it.
TEST(Keyboard, PageKeysShowTheirPagesAndOfferTheWayBackToTheLastLetterCase) {
    using Pages = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<void (KeyboardController::*)()> steps;
        Pages shown;
    };
    const Case cases[] = {
        {"start", {}, {"smallAlphaRow1", "smallAlphaRow2", "smallAlphaRow3", "actionNumbers"}},
        {"capitals",
         {&KeyboardController::ShowCapitalLetters},
         {"capitalAlphaRow1", "capitalAlphaRow2", "capitalAlphaRow3", "actionNumbers"}},
        {"small then numbers",
         {&KeyboardController::ShowSmallLetters, &KeyboardController::ShowSpecialCharsNum},
         {"numbers", "splCharsNum1", "splCharsNum2", "actionSmallLetters"}},
        {"capitals then numbers",
         {&KeyboardController::ShowCapitalLetters, &KeyboardController::ShowSpecialCharsNum},
         {"numbers", "splCharsNum1", "splCharsNum2", "actionCapitalLetters"}},
        {"capitals, numbers, symbols",
         {&KeyboardController::ShowCapitalLetters, &KeyboardController::ShowSpecialCharsNum,
          &KeyboardController::ShowSpecialChars},
         {"numbers", "splChars1", "splChars2", "actionCapitalLetters"}},
    };
    for (const Case& c : cases) {
        EditorScene s;
        KeyboardController* pages = KeyboardController::Instance();
        ASSERT_NE(pages, nullptr);
        for (auto step : c.steps) (pages->*step)();
        EXPECT_EQ(ShownPages(s), c.shown) << c.name;
    }
}

TEST(Keyboard, ASecondPageSwitcherRemovesItself) {
    EditorScene s;
    KeyboardController* first = KeyboardController::Instance();
    Node* extra = Node::Create("ExtraKeyboard");
    Ref<Node> extraRef(extra);
    extra->AddComponent<KeyboardController>();
    s.Step();
    EXPECT_EQ(KeyboardController::Instance(), first);
    EXPECT_FALSE(extraRef);
}

// Typing with taps through the event system, switching pages with the page keys.
TEST(Keyboard, TypingAcrossPagesSendsCharactersAndSharedFlowersToTheController) {
    EditorScene s;
    s.TapShown("KeyButton_A");
    s.TapShown("KeyShift");
    s.TapShown("KeyButton_A");
    EXPECT_EQ(s.Message(), "aA");
    ASSERT_EQ(s.game->listSpawnedObject.size(), 2u);

    s.TapShown("KeySpace");
    s.TapShown("actionNumbers");
    s.TapShown("KeyButton_Number2");
    s.TapShown("KeyButton_Special1");  // "!" on the number page
    s.TapShown("KeyMoreSymbols");
    s.TapShown("KeyButton_Special1");  // "{" on the second page
    s.TapShown("KeyEnter");
    EXPECT_EQ(s.Message(), "aA 2!{\n");
    EXPECT_EQ(s.game->listSpawnedObject.size(), 5u) << "space and line break place nothing";

    // Back to the letter case shown last, then delete two entries.
    s.TapShown("actionCapitalLetters");
    EXPECT_TRUE(s.Find("capitalAlphaRow1")->activeSelf());
    s.TapShown("KeyDelete");
    s.TapShown("KeyDelete");
    EXPECT_EQ(s.Message(), "aA 2!");
    EXPECT_EQ(s.game->listSpawnedObject.size(), 4u);
}

TEST(Keyboard, KeysOfOneCodeHandTheControllerTheSamePicture) {
    EditorScene s({.withDevice = true});
    if (!s.render) GTEST_SKIP() << "no headless drawing device";
    KeyboardTabFrame* keyboard = s.Keyboard();
    const KeyboardButtonController* small = keyboard->listKeyBtn[10].Get();    // "a"
    const KeyboardButtonController* capital = keyboard->listKeyBtn[36].Get();  // "A"
    ASSERT_TRUE(small->sprite);
    EXPECT_FALSE(capital->sprite) << "the capitals' page has not opened: its flower pictures wait for it";
    EXPECT_TRUE(small->iconImg->node().activeSelf());
    EXPECT_EQ(small->iconImg->sprite(), Resources::Load<Sprite>("Sprites/Icons/Flowers/Theme1/Flower_1_A"));
    EXPECT_EQ(small->sprite, Resources::Load<Sprite>("Sprites/Flowers/Theme1/Flower_1_A"));

    s.TapShown("KeyButton_A");
    s.TapShown("KeyShift");
    EXPECT_EQ(capital->sprite, small->sprite);
    s.TapShown("KeyButton_A");
    ASSERT_EQ(s.game->listSpawnedObject.size(), 2u);
    auto pictureOf = [&](size_t i) { return s.game->listSpawnedObject[i]->SpriteRenderer()->sprite; };
    EXPECT_EQ(pictureOf(0), small->sprite);
    EXPECT_EQ(pictureOf(1), small->sprite);
}

TEST(Keyboard, KeysDoNothingWithoutAController) {
    EditorScene s;
    Destroy(&s.game->node());
    s.Step();
    s.TapShown("KeyButton_Q");
    s.TapShown("KeyDelete");
    s.TapShown("KeySpace");
    EXPECT_FALSE(GameController::HasInstance());
}

TEST(KeyLook, AHeldKeyShowsItsPressedCardShrinksAndBouncesBackOnRelease) {
    EditorScene s({.withDevice = true});
    if (!s.render) GTEST_SKIP() << "no headless drawing device";
    Node* key = s.FindShown("KeyButton_G");
    auto* look = key->GetComponent<KeyPressEffect>();
    auto* bg = key->GetComponent<KeyboardButtonController>()->bgImg.Get();
    ASSERT_TRUE(look->pressedSprite && look->normalSprite);
    s.Down(key);
    s.Step(5);
    EXPECT_EQ(bg->sprite(), look->pressedSprite);
    EXPECT_NEAR(key->transform().localScale().x, look->pressedScale, 1e-3);
    s.Up(key);
    EXPECT_EQ(bg->sprite(), look->normalSprite);
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        s.Step();
        largest = std::max(largest, key->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.0f) << "the bounce overshoots a little";
    EXPECT_FLOAT_EQ(key->transform().localScale().x, 1);
}

TEST(KeyLook, AKeyHiddenWhileHeldComesBackAtRest) {
    EditorScene s;
    Node* shift = s.FindShown("KeyShift");
    s.Down(shift);
    s.Step(5);
    ASSERT_LT(shift->transform().localScale().x, 1);
    s.Up(shift);  // the press turns to the capitals: the small page hides
    EXPECT_FALSE(shift->activeInHierarchy());
    KeyboardController::Instance()->ShowSmallLetters();
    s.Step();
    EXPECT_FLOAT_EQ(shift->transform().localScale().x, 1);
}
