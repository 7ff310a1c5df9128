// The flower keyboard: its 94 keys in table order on their pages, flowers by
// key code and theme, the pages, and typing through the real controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "EditorUiTestSupport.h"
#include "common/PixelChecks.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/core/Resources.h"
#include "game/core/Constant.h"
#include "game/editor/FlowerSetSwitch.h"
#include "game/editor/LevelManager.h"
#include "game/editor/KeyPressEffect.h"

using namespace vel;
using editorui::EditorScene;

namespace {

// The page node a key sits on (its nearest ancestor named like a page).
std::string PageOf(const KeyboardButtonController& key) {
    // Climbs from the key's parent and stops at the first page name: "Row" anywhere in it, exactly
    // "numbers", or a name beginning with "splChars" (rfind from position 0 is a prefix test). A
    // key under no page gives an empty string.
    for (const Node* n = key.node().parent(); n; n = n->parent()) {
        const std::string& name = n->name();
        if (name.find("Row") != std::string::npos || name == "numbers" || name.rfind("splChars", 0) == 0) return name;
    }
    return "";
}

// Names come back in the fixed order of this list, so expected lists must be written in the same
// order. The three action keys are listed with the pages because they too are shown and hidden by
// page. Each name must exist, as the result of Find is used unchecked.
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
    // The runs join without gaps: each starts where the one before ends, from 0 to 88 + 6 = 94, so
    // every index of the key list is checked once.
    const Run runs[] = {
        {0, 10, {"smallAlphaRow1"}},    {10, 9, {"smallAlphaRow2"}},   {19, 7, {"smallAlphaRow3"}},
        {26, 10, {"capitalAlphaRow1"}}, {36, 9, {"capitalAlphaRow2"}}, {45, 7, {"capitalAlphaRow3"}},
        {52, 10, {"numbers"}},          {62, 10, {"splCharsNum1"}},    {72, 6, {"splCharsNum2"}},
        {78, 10, {"splChars1"}},        {88, 6, {"splChars2"}},
    };
    for (const Run& run : runs)
        for (size_t i = run.first; i < run.first + run.count; ++i) {
            const KeyboardButtonController* key = keys[i].Get();
            ASSERT_NE(key, nullptr);
            // One index addresses the key list, the key-code table and the letter table, so the
            // three must keep the same order; a key inserted in one shifts all that follow.
            EXPECT_EQ(key->KeyCode(), Constant::listKeyCodeGameKeyboard[i]) << i;
            EXPECT_EQ(key->Letter(), Constant::arrayLetterKeyboard[i]) << i;
            // The name comes from the key code, so "a" and "A" are both called KeyButton_A.
            // Finding one by name therefore means asking for the twin that is shown.
            EXPECT_EQ(key->node().name(), "KeyButton_" + ToString(key->KeyCode())) << i;
            EXPECT_EQ(PageOf(*key), run.pages[0]) << i;
        }
    // Two characters that need escaping in the source are spelled out: index 83 is the sixth key
    // of splChars1 (78 + 5) and index 91 the fourth of splChars2 (88 + 3).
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
    // The theme's number is part of the flower id, so with Theme2 the Q key must hold Flower_2_Q.
    const std::string prefix = "Flower_" + std::to_string(static_cast<int>(theme)) + "_";
    for (const auto& ref : s.Keyboard()->listKeyBtn) {
        const KeyboardButtonController* key = ref.Get();
        ASSERT_TRUE(key->objectData) << key->node().name();
        EXPECT_EQ(key->objectData->ID(), prefix + ToString(key->KeyCode()));
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, KeyboardFlowers, ::testing::Values(LevelTheme::Theme1, LevelTheme::Theme2));

namespace {

std::string PictureName(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return "<none>";
    const std::string& name = sprite->name();
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

// The flower-set key: each tap swaps the keys, the flowers already on the
// stage and their strip tabs to the same keys' flowers of the other set,
// keeping the message, places and drawing orders; the choice stays when the
// flower tab is opened again.
TEST(FlowerSet, TheKeySwapsKeysStageFlowersAndStripTabsBothWays) {
    // Needs the drawing device because the swap is judged by the pictures on the stage and strip,
    // which do not load without one.
    EditorScene s({.withDevice = true});
    if (!s.render) GTEST_SKIP() << "no headless drawing device";
    s.TapShown("KeyButton_H");
    s.TapShown("KeySpace");
    s.TapShown("KeyButton_I");
    ASSERT_EQ(s.game->listSpawnedObject.size(), 2u);
    Node* key = s.FindShown("KeyFlowerSet");
    ASSERT_NE(key, nullptr);
    auto* setSwitch = key->GetComponent<FlowerSetSwitch>();
    ASSERT_NE(setSwitch, nullptr);
    // Orders and places are noted before the first switch and serve as the baseline for each
    // round; a flower typed later adds its own values.
    std::vector<int> orders;
    std::vector<Vec3> places;
    for (const auto& o : s.game->listSpawnedObject) {
        orders.push_back(o->SpriteRenderer()->sortingOrder);
        places.push_back(o->node().transform().position());
    }
    struct Step {
        LevelTheme set;
        const char* label;
        const char* type;  // a key typed after the switch ("" for none)
    };
    // J is typed while the second set is active, so the next round also has to turn a flower that
    // began in Theme2 back to Theme1. The empty type strings end the typing there.
    const Step steps[] = {
        {LevelTheme::Theme2, "2", "KeyButton_J"}, {LevelTheme::Theme1, "1", ""}, {LevelTheme::Theme2, "2", ""}};
    // Holds the key codes as picture names spell them, one per stage flower. The space is missing
    // here because it places no flower, though it appears in the message.
    std::vector<std::string> typed = {"H", "I"};
    ASSERT_TRUE(setSwitch->flowerSetIcon);
    // Each round compares the tint with that of the round before, so the test needs no fixed
    // colours.
    vel::Color lastTint = setSwitch->flowerSetIcon->color();
    for (const Step& step : steps) {
        const std::string prefix = "Flower_" + std::to_string(static_cast<int>(step.set)) + "_";
        SCOPED_TRACE(prefix);
        s.Tap(key);
        EXPECT_EQ(LevelManager::Instance()->LevelTheme(), step.set);
        EXPECT_EQ(setSwitch->flowerSetText->text(), step.label);
        EXPECT_NE(setSwitch->flowerSetIcon->color(), lastTint) << "the key's flower takes the set's colour";
        lastTint = setSwitch->flowerSetIcon->color();
        for (const auto& ref : s.Keyboard()->listKeyBtn) {
            ASSERT_TRUE(ref->objectData);
            EXPECT_EQ(ref->objectData->ID(), prefix + ToString(ref->KeyCode()));
        }
        if (*step.type) {
            s.TapShown(step.type);
            typed.push_back("J");
            orders.push_back(s.game->listSpawnedObject.back()->SpriteRenderer()->sortingOrder);
            places.push_back(s.game->listSpawnedObject.back()->node().transform().position());
        }
        // Sizes must agree before the loop, which uses one index for the flowers, the typed codes,
        // the orders and the places.
        ASSERT_EQ(s.game->listSpawnedObject.size(), typed.size());
        const auto& tabs = s.built.orderTabGroup->listOrderTab;
        for (size_t i = 0; i < typed.size(); ++i) {
            const auto& object = s.game->listSpawnedObject[i];
            EXPECT_EQ(PictureName(object->SpriteRenderer()->sprite), prefix + typed[i]) << i;
            EXPECT_EQ(object->SpriteRenderer()->sortingOrder, orders[i]) << i;
            EXPECT_EQ(object->node().transform().position(), places[i]) << i;
            ASSERT_LT(i, tabs.size());
            EXPECT_EQ(PictureName(tabs[i]->icon->sprite()), prefix + typed[i]) << "strip tab " << i;
        }
        EXPECT_EQ(s.Message(), typed.size() == 3 ? "h ij" : "h i");
    }
    // Another tab and back: the keys keep the chosen set.
    s.Tap(s.Find("wrapperTab"));
    // The last switch chose Theme2, so reopening the tab must refill the keys from that set and
    // not from Theme1, with which the scene started.
    s.Tap(s.Find("flowerTab"));
    for (const auto& ref : s.Keyboard()->listKeyBtn) EXPECT_EQ(ref->objectData->ID().rfind("Flower_2_", 0), 0u);
}

// Without pictures (no drawing device) the keys still follow the set and the
// stage is left as it is.
TEST(FlowerSet, WithoutPicturesTheKeysFollowAndTheStageStays) {
    EditorScene s;
    s.TapShown("KeyButton_Q");
    s.TapShown("KeyFlowerSet");
    EXPECT_EQ(FlowerSetSwitch::CurrentFlowerSet(), LevelTheme::Theme2);
    // The first key in the list is Q, whose flower shows that the keys took the new set even
    // though no picture could load.
    EXPECT_EQ(s.Keyboard()->listKeyBtn.front()->objectData->ID(), "Flower_2_Q");
    EXPECT_EQ(s.game->listSpawnedObject.size(), 1u);
    EXPECT_EQ(s.Message(), "q");
}

// The 94 keys share 52 codes, since letters and symbols each appear on two pages. Forty Theme1
// flowers therefore reach codes 0 to 39 and leave 40 to 51 without one.
TEST(Keyboard, AShortThemeFillsKeysInOrderAndTheRestKeepTheirFlowers) {
    EditorScene s({.catalogue = editorui::SmallCatalogue(40)});
    KeyboardTabFrame* keyboard = s.Keyboard();
    // Returns the flower of the first key with that code. "none" means a key without a flower and
    // "missing" means no such key, so the two failures can be told apart.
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
    // Refilling overwrites just the keys for which the new theme has a flower: codes 0 and 1
    // change, while code 2 still holds F2 and Special4, code 39, still holds F39.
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
    // Pointers, names and flowers are noted in list order, so the later loop notices a key that
    // was recreated, renumbered or refilled differently.
    for (const auto& ref : keyboard->listKeyBtn) {
        before.push_back(ref.Get());
        names.push_back(ref->node().name());
        flowers.push_back(ref->objectData->ID());
    }
    s.Tap(s.Find("wrapperTab"));
    s.Tap(s.Find("flowerTab"));
    // Checked before the list is compared, since the remembered key pointers belong to this panel.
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
    // The steps are member function pointers called in order on the page switcher, bypassing the
    // taps; an empty list checks the state right after the scene starts.
    struct Case {
        const char* name;
        std::vector<void (KeyboardController::*)()> steps;
        Pages shown;
    };
    // The numbers row stays when the symbols replace splCharsNum1 and splCharsNum2. The action key
    // offered there depends on the letter case shown before, which is why the cases differ in how
    // they begin.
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
        // A new scene for each case, because the switcher remembers the last letter case and would
        // carry it into the next one.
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
    // The Ref watches the node and not the component, so the final check proves that the second
    // switcher takes its whole node away.
    Ref<Node> extraRef(extra);
    extra->AddComponent<KeyboardController>();
    s.Step();
    EXPECT_EQ(KeyboardController::Instance(), first);
    EXPECT_FALSE(extraRef);
}

// Typing with taps through the event system, switching pages with the page keys.
TEST(Keyboard, TypingAcrossPagesSendsCharactersAndSharedFlowersToTheController) {
    // KeyButton_A exists on the small and the capital page. TapShown picks the visible one, so the
    // same name types "a" before the shift and "A" after it.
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
    // The five flowers are those of a, A, 2, ! and {.
    EXPECT_EQ(s.game->listSpawnedObject.size(), 5u) << "space and line break place nothing";

    // Back to the letter case shown last, then delete two entries.
    s.TapShown("actionCapitalLetters");
    EXPECT_TRUE(s.Find("capitalAlphaRow1")->activeSelf());
    // The first delete removes the line break, which has no flower, and the second removes "{"
    // with its flower: five stage objects become four.
    s.TapShown("KeyDelete");
    s.TapShown("KeyDelete");
    EXPECT_EQ(s.Message(), "aA 2!");
    EXPECT_EQ(s.game->listSpawnedObject.size(), 4u);
}

TEST(Keyboard, KeysOfOneCodeHandTheControllerTheSamePicture) {
    EditorScene s({.withDevice = true});
    if (!s.render) GTEST_SKIP() << "no headless drawing device";
    KeyboardTabFrame* keyboard = s.Keyboard();
    // Indexes 10 and 36 are the first keys of the middle letter rows, small and capital, and share
    // the code A.
    const KeyboardButtonController* small = keyboard->listKeyBtn[10].Get();    // "a"
    const KeyboardButtonController* capital = keyboard->listKeyBtn[36].Get();  // "A"
    ASSERT_TRUE(small->sprite);
    EXPECT_FALSE(capital->sprite) << "the capitals' page has not opened: its flower pictures wait for it";
    EXPECT_TRUE(small->iconImg->node().activeSelf());
    // The key's face shows the picture from the icon folder, while the sprite handed to the
    // controller comes from the full flower folder. Comparing the pointers shows that each is the
    // very object Resources returns for that path.
    EXPECT_EQ(small->iconImg->sprite(), Resources::Load<Sprite>("Sprites/Icons/Flowers/Theme1/Flower_1_A"));
    EXPECT_EQ(small->sprite, Resources::Load<Sprite>("Sprites/Flowers/Theme1/Flower_1_A"));

    s.TapShown("KeyButton_A");
    s.TapShown("KeyShift");
    // Shift opens the capitals' page, which is when the capital key gets its sprite, and it must
    // be the object the small key already holds.
    EXPECT_EQ(capital->sprite, small->sprite);
    s.TapShown("KeyButton_A");
    ASSERT_EQ(s.game->listSpawnedObject.size(), 2u);
    auto pictureOf = [&](size_t i) { return s.game->listSpawnedObject[i]->SpriteRenderer()->sprite; };
    EXPECT_EQ(pictureOf(0), small->sprite);
    EXPECT_EQ(pictureOf(1), small->sprite);
}

TEST(Keyboard, KeysDoNothingWithoutAController) {
    EditorScene s;
    s.game->AddLetter("x", nullptr);  // a message and a flower that must stay as they are
    // The text box hangs under the canvas and outlives the controller, so it is reached through
    // its own Ref once the controller is destroyed.
    Ref<ui::Text> box = s.game->textBox;
    // Counts stage objects by walking the engine's nodes, because the controller's own list goes
    // away with it.
    auto stageObjects = [&] {
        size_t n = 0;
        s.engine->ForEachNode([&](Node& node) { n += node.GetComponent<ObjectBase>() != nullptr; });
        return n;
    };
    const std::string message = box->text();
    const size_t objects = stageObjects();
    ASSERT_EQ(message, "x");
    // From here on s.game points to a destroyed controller and must not be used. The step lets the
    // removal finish before the keys are tapped.
    Destroy(&s.game->node());
    s.Step();

    // Capturing starts after the controller is gone, so the log holds lines from these taps and
    // none from the setup.
    ScopedLogCapture logs;
    for (const char* key : {"KeyButton_Q", "KeyDelete", "KeySpace", "KeyEnter"}) s.TapShown(key);
    EXPECT_FALSE(GameController::HasInstance()) << "a key press never makes a controller of its own";
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), message);
    EXPECT_EQ(stageObjects(), objects);
    for (const auto& line : logs.ring().Lines())
        EXPECT_EQ(line.text.find("is pressed"), std::string::npos) << line.text;
}

TEST(KeyLook, AHeldKeyShowsItsPressedCardShrinksAndBouncesBackOnRelease) {
    EditorScene s({.withDevice = true});
    if (!s.render) GTEST_SKIP() << "no headless drawing device";
    Node* key = s.FindShown("KeyButton_G");
    auto* look = key->GetComponent<KeyPressEffect>();
    auto* bg = key->GetComponent<KeyboardButtonController>()->bgImg.Get();
    // Both sprites must exist, or the comparisons below could pass with two null pictures.
    ASSERT_TRUE(look->pressedSprite && look->normalSprite);
    // Down runs one frame and five more follow, enough for the shrink to come within 0.001 of its
    // target scale.
    s.Down(key);
    s.Step(5);
    EXPECT_EQ(bg->sprite(), look->pressedSprite);
    EXPECT_NEAR(key->transform().localScale().x, look->pressedScale, 1e-3);
    s.Up(key);
    // The normal card is back within the frame of the release, while the scale still has its
    // bounce to play.
    EXPECT_EQ(bg->sprite(), look->normalSprite);
    // The overshoot lasts a few frames at most, so the largest scale is collected over thirty
    // frames, half a second, and the resting scale is read at the end.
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
    // Confirms that the key really is shrunk before it is hidden; otherwise the final check would
    // prove nothing.
    ASSERT_LT(shift->transform().localScale().x, 1);
    s.Up(shift);  // the press turns to the capitals: the small page hides
    EXPECT_FALSE(shift->activeInHierarchy());
    // The key was hidden before its bounce could play, so showing the page again must put the
    // scale back to 1 instead of leaving the pressed size.
    KeyboardController::Instance()->ShowSmallLetters();
    s.Step();
    EXPECT_FLOAT_EQ(shift->transform().localScale().x, 1);
}

// Key cards at the reference size and at the narrowest supported screen: on
// every page each character key's flower and character lie on the card's
// face (the key's rect less the card picture's see-through edge, measured
// from the picture itself), apart from each other, and the character is drawn
// with ink enough to read, the smallest marks included.
class KeyCards : public ::testing::TestWithParam<std::pair<int, int>> {};

namespace {

struct Box {
    float x0, y0, x1, y1;  // screen px, origin bottom-left
    // The slack of half a pixel absorbs rounding when canvas units are scaled to the screen.
    bool Inside(const Box& o, float slack = 0.5f) const {
        return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
    }
    // The comparisons are strict, so boxes that merely touch do not meet: 0 to 10 and 10 to 20 are
    // apart.
    bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
Box BoxOf(const ScreenRect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

// The see-through margins of a picture (left, bottom, right, top), in its pixels.
std::array<int, 4> Margins(const Image& img) {
    // The bounds start inside out and shrink to the pixels with alpha above 200; x1 and y1 lie one
    // past the last such pixel. Rows count from the top, so the bottom margin is height - y1 and
    // the top margin is y0. A picture with no such pixel gives its full width and height as
    // margins.
    int x0 = img.width, y0 = img.height, x1 = 0, y1 = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.At(x, y)[3] > 200)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
    return {x0, img.height - y1, img.width - x1, y0};
}

}  // namespace

TEST_P(KeyCards, FlowerAndCharacterSitOnTheCardAndTheCharacterReads) {
    const auto [width, height] = GetParam();
    EditorScene s({.withDevice = true, .width = width, .height = height});
    if (!s.render) GTEST_SKIP() << "no headless drawing device";
    const auto card = ImageFile::Load(gametest::GeneratedAssets() / "Sprites/UI/Key.png");
    ASSERT_TRUE(card && card->channels == 4);
    const std::array<int, 4> edge = Margins(*card);  // one canvas unit a pixel: the borders hold them
    // Marks this small cover few pixels even when drawn properly, so they get a lower ink limit
    // below.
    const std::string smallest = ".,'`:;-_^~\"";
    size_t checked = 0;
    for (void (KeyboardController::*page)() :
         {&KeyboardController::ShowSmallLetters, &KeyboardController::ShowCapitalLetters,
          &KeyboardController::ShowSpecialCharsNum, &KeyboardController::ShowSpecialChars}) {
        (KeyboardController::Instance()->*page)();
        // Two frames pass so that the page change is laid out and drawn before the screenshot is
        // taken.
        s.Step(2);
        const Image shot = s.render->Screenshot();
        for (const auto& ref : s.Keyboard()->listKeyBtn) {
            KeyboardButtonController* key = ref.Get();
            if (!key->node().activeInHierarchy()) continue;
            ++checked;
            const std::string ch = key->letterText->text();
            auto* keyRect = key->node().GetComponent<ui::RectTransform>();
            const Box keyBox = BoxOf(s.canvas->ScreenRectOf(*keyRect));
            // Converts canvas units to screen pixels for this screen: about 1 at 1080x1920 and
            // about 0.67 at 720x1280. The card margins and the text size are both scaled by it.
            const float unit = (keyBox.x1 - keyBox.x0) / keyRect->rect().width;  // px a canvas unit
            const Box face{keyBox.x0 + edge[0] * unit, keyBox.y0 + edge[1] * unit, keyBox.x1 - edge[2] * unit,
                           keyBox.y1 - edge[3] * unit};
            const Box flower = BoxOf(s.canvas->ScreenRectOf(*key->iconImg->node().GetComponent<ui::RectTransform>()));
            EXPECT_TRUE(flower.Inside(face))
                << ch << " at " << width << "x" << height << ": the flower leaves the card";

            auto* letterRect = key->letterText->node().GetComponent<ui::RectTransform>();
            const ScreenRect letterBox = s.canvas->ScreenRectOf(*letterRect);
            const Vec2 ink = key->letterText->PreferredSize() * unit;
            // Set against the right of its box, in the card's lower right corner.
            const float right = letterBox.x + letterBox.width;
            // Rebuilds the area the text covers from its preferred size: flush with the right edge
            // of its box and centred vertically. The whole box may overlap the flower; this
            // narrower area may not.
            const Box glyphs{right - ink.x, letterBox.centerY() - ink.y / 2, right, letterBox.centerY() + ink.y / 2};
            EXPECT_TRUE(BoxOf(letterBox).Inside(face)) << ch << ": the character's box leaves the card";
            EXPECT_LE(ink.x, letterBox.width + 0.5f) << ch << ": wider than its box";
            EXPECT_FALSE(glyphs.Meets(flower)) << ch << ": the character runs into the flower";

            // Ink: pixels near the characters' colour inside the character's box.
            int inked = 0;
            // The box counts y from the bottom and the screenshot counts rows from the top, so the
            // rows are flipped. On a 1920 high screen a box at y 300 with height 40 covers rows
            // 1580 to 1619.
            for (int y = int(height - letterBox.y - letterBox.height); y < int(height - letterBox.y); ++y)
                for (int x = int(letterBox.x); x < int(letterBox.x + letterBox.width); ++x)
                    if (x >= 0 && y >= 0 && x < shot.width && y < shot.height &&
                        veltest::Near(veltest::PixelAt(shot, x, y), {0x5A, 0x3D, 0x5C}, 48))
                        ++inked;
            const int least = smallest.find(ch) != std::string::npos ? 8 : 20;
            EXPECT_GE(inked, least) << "'" << ch << "' at " << width << "x" << height << " is too faint to read";
        }
    }
    // The number and symbol pages each show 10 + 10 + 6 keys. The ten number keys are on both and
    // count twice, so the total is 104 for 94 keys; a page that failed to open would lower it.
    EXPECT_EQ(checked, 26u + 26u + 26u + 26u) << "every page's character keys";
}
INSTANTIATE_TEST_SUITE_P(Screens, KeyCards, ::testing::Values(std::pair{1080, 1920}, std::pair{720, 1280}));
