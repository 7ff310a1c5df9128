// The floating notice and the reward flight pieces: icons, counters, the item
// stack view and the count down, on small scenes built here.

#include <gtest/gtest.h>

#include "PhotoTestSupport.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/CollectionController.h"
#include "game/menus/CollectionItem.h"
#include "game/menus/CollectionPack.h"
#include "game/menus/CountDown.h"
#include "game/menus/ItemStackView.h"
#include "game/menus/TextNotify.h"

using namespace vel;

namespace {

Node* Canvas() {
    Node* n = Node::Create("Canvas");
    n->AddComponent<ui::Canvas>();
    n->AddComponent<ui::RectTransform>();
    return n;
}

// The RectTransform goes on here, so builders can call GetComponent<ui::RectTransform>() on the
// new child straight away and only add what sits on top of it.
Node* UiChild(const char* name, Node* parent) {
    Node* n = Node::Create(name, parent);
    n->AddComponent<ui::RectTransform>();
    return n;
}

TextNotify* MakeNotice() {
    // The panel and text are assigned after AddComponent, so the component exists for a moment
    // without them; the wiring is kept inside the scope, and tests step the world once before the
    // first Show.
    Engine::BuildScope scope;
    Node* root = Canvas();
    auto* notify = root->AddComponent<TextNotify>();
    Node* pill = UiChild("Notice", root);
    notify->panel = pill->GetComponent<ui::RectTransform>();
    pill->AddComponent<ui::Image>();
    notify->txt_Notify = UiChild("txt_Notify", pill)->AddComponent<ui::Text>();
    return notify;
}

}  // namespace

// Notice ------------------------------------------------------------------------------------

TEST(TextNotifyShow, FloatsUpToItsHeightInItsTimeThenHides) {
    phototest::World world;
    TextNotify* notify = MakeNotice();
    world.Step();
    EXPECT_FALSE(notify->IsShowing()) << "the notice starts hidden";

    notify->Show("Saved Successfully", {0, 1, 0, 1});
    EXPECT_TRUE(notify->IsShowing());
    EXPECT_EQ(notify->txt_Notify->text(), "Saved Successfully");
    EXPECT_EQ(notify->txt_Notify->color().g, 1.0f);
    EXPECT_EQ(notify->txt_Notify->color().r, 0.0f);
    // At 60 steps a second this is half of the one second float, so the panel must be strictly
    // between its start at 0 and its end at 200.
    world.Step(30);
    const float halfway = notify->panel->anchoredPosition().y;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 200.0f);
    // 30 + 31 = 61 steps, one frame past the full second.
    world.Step(31);
    EXPECT_FALSE(notify->IsShowing());
    // Hiding does not reset the position: the panel stays at its end height until the next Show
    // puts it back at 0.
    EXPECT_EQ(notify->panel->anchoredPosition().y, 200.0f);
}

TEST(TextNotifyShow, ASecondNoticeReplacesTheFirstAndStartsAgainFromTheCentre) {
    phototest::World world;
    TextNotify* notify = MakeNotice();
    world.Step();
    notify->Show("Failed to save texture", {1, 0, 0, 1});
    world.Step(40);
    notify->Show(TextNotify::ADS_FAIL);
    // Read without a step in between, so Show itself must move the panel back rather than leave it
    // to the next frame.
    EXPECT_EQ(notify->panel->anchoredPosition().y, 0.0f);
    EXPECT_EQ(notify->txt_Notify->text(), "Ads appear error");
    // The one-argument form takes the notice's own colour again, not the red of the last one.
    EXPECT_EQ(notify->txt_Notify->color().g, 1.0f);
    // 40 + 50 = 90 steps since the first Show, well past its 60, but only 50 into the second. A
    // leftover end of the first float would have hidden the panel by now.
    world.Step(50);
    EXPECT_TRUE(notify->IsShowing()) << "the first float must not hide the second notice";
    world.Step(20);
    EXPECT_FALSE(notify->IsShowing());
}

// Reward flight -----------------------------------------------------------------------------

namespace {

// Holds the pieces of one flight scene. The nodes belong to the world, but the icon template
// belongs to this struct and the controller keeps only a raw pointer to it, so keep the Flight
// alive while icons may still be made. The unique_ptr keeps the template's address fixed when the
// struct is returned by value.
struct Flight {
    CollectionController* controller = nullptr;
    CollectionPack* pack = nullptr;
    Node* backdrop = nullptr;
    std::unique_ptr<Template> icon;
};

Flight MakeFlight() {
    Flight f;
    f.icon = std::make_unique<Template>(Template::Make<CollectionItem>("TestIcon", [](Node* parent) {
        Node* n = Node::Create("CollectionItem", parent);
        n->AddComponent<ui::RectTransform>();
        auto* item = n->AddComponent<CollectionItem>();
        item->img = n->AddComponent<ui::Image>();
        // The flight time in seconds; the frame counts in the tests below are worked out from this
        // 0.5, so change them together.
        item->timeTarget = 0.5f;
        return n;
    }));
    Engine::BuildScope scope;
    Node* root = Canvas();
    Node* counter = UiChild("packItem", root);
    counter->transform().SetPosition({500, 900, 0});
    f.pack = counter->AddComponent<CollectionPack>();
    f.backdrop = UiChild("backGround", root);
    Node* host = UiChild("CollectionController", root);
    f.controller = host->AddComponent<CollectionController>();
    f.controller->collecItemPref = f.icon.get();
    f.controller->packItem = counter->GetComponent<ui::RectTransform>();
    f.controller->backGround = f.backdrop;
    // The scatter around the start point on each axis. Tests allow 20.001 to leave room for float
    // rounding.
    f.controller->fRandom = 20;
    return f;
}

// Counts only icons in the air: a landed icon is deactivated, and GetComponentsInChildren without
// true passes over inactive nodes. Pass true, as some tests do, to see the waiting ones as well.
std::vector<CollectionItem*> FlyingIcons(const Flight& f) {
    std::vector<CollectionItem*> out;
    for (auto* item : f.controller->node().GetComponentsInChildren<CollectionItem>()) out.push_back(item);
    return out;
}

}  // namespace

TEST(RewardFlight, AStackSendsOneIconPerUnitUpToFiveAndCallsBackOnceAfterTheBump) {
    struct Case {
        int amount;
        size_t icons;
    };
    // One below, some below, exactly at and above the limit of five. Each case gets its own world
    // and flight, so neither queued icons nor calls carry over.
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{12, 5}}) {
        phototest::World world;
        Flight f = MakeFlight();
        world.Step();
        int calls = 0;
        f.controller->StartCollection(ItemStack(ItemID::COIN, c.amount), {100, 100, 0}, [&] { ++calls; });
        EXPECT_EQ(FlyingIcons(f).size(), c.icons) << c.amount;
        for (auto* icon : FlyingIcons(f)) {
            const Vec3 p = icon->transform().position();
            EXPECT_NEAR(p.x, 100, 20.001f);
            EXPECT_NEAR(p.y, 100, 20.001f);
            EXPECT_EQ(icon->transform().localScale().x, 0.0f) << "icons start at scale 0";
        }
        // Pop (0.2 s) + wait (delay) + flight (0.5 s) for the last icon, then a 0.1 s bump.
        const float last = 0.05f * static_cast<float>(c.icons - 1);
        // The delay counts twice, once before the icon pops and once before it flies. Five icons:
        // last = 0.2, so 0.2 + 0.4 + 0.5 = 1.1 s, about 66 frames, less 2 to stop just short of
        // the landing.
        const int beforeBump = static_cast<int>((0.2f + 2 * last + 0.5f) * 60) - 2;
        world.Step(beforeBump);
        EXPECT_EQ(calls, 0) << c.amount;
        // 20 frames cover the 2 held back and the 6 of the bump, with 12 to spare.
        world.Step(20);
        EXPECT_EQ(calls, 1) << c.amount;
        // Another second with nothing left to land, to catch a callback that runs once per icon or
        // repeats.
        world.Step(60);
        EXPECT_EQ(calls, 1) << c.amount;
        EXPECT_EQ(f.controller->queueItemDisplay.size(), c.icons) << "every icon is back in the queue";
        for (auto* icon : f.controller->node().GetComponentsInChildren<CollectionItem>(true))
            EXPECT_FALSE(icon->node().activeSelf());
        EXPECT_EQ(f.pack->transform().localScale().x, 1.0f);
    }
}

TEST(RewardFlight, IconsWaitInTurnAndTheCounterBumpsWhenEachLands) {
    phototest::World world;
    Flight f = MakeFlight();
    world.Step();
    f.controller->StartCollection(ItemStack(ItemID::COIN, 3), {100, 100, 0}, nullptr);
    auto icons = FlyingIcons(f);
    ASSERT_EQ(icons.size(), 3u);
    world.Step(4);  // 4/60 s: past the second icon's delay (0.05 s), before the third's (0.1 s)
    EXPECT_GT(icons[0]->transform().localScale().x, 0.0f);
    EXPECT_GT(icons[1]->transform().localScale().x, 0.0f);
    EXPECT_EQ(icons[2]->transform().localScale().x, 0.0f);
    // The first icon lands at 0.2 + 0 + 0.5 s and the counter grows.
    world.Step(static_cast<int>(0.7f * 60) - 4 + 4);
    // 46 frames have run and the first icon landed at 42, so this falls inside its 6 frame bump.
    // The second lands at 0.2 + 0.1 + 0.5 = 0.8 s, frame 48, so the growth comes from the first
    // alone.
    EXPECT_GT(f.pack->transform().localScale().x, 1.0f);
}

TEST(RewardFlight, NothingFliesForAnEmptyStackOrList) {
    phototest::World world;
    Flight f = MakeFlight();
    world.Step();
    int calls = 0;
    f.controller->StartCollection(ItemStack(ItemID::COIN, 0), {0, 0, 0}, [&] { ++calls; });
    f.controller->StartCollection(std::vector<ItemStack>{}, {0, 0, 0}, [&] { ++calls; });
    // A negative amount counts as empty too. GetItem is the call that raises the backdrop, so the
    // check on it below depends on this line.
    f.controller->GetItem(ItemStack(ItemID::COIN, -2), [&] { ++calls; });
    world.Step(120);
    EXPECT_TRUE(FlyingIcons(f).empty());
    // An empty request drops its callback instead of running it at once, so callers must not wait
    // on it to continue.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(f.backdrop->activeSelf()) << "no backdrop left over the screen";
}

TEST(RewardFlight, GetItemShowsTheBackdropUntilTheLastIconHasLandedAndIconsAreReused) {
    phototest::World world;
    Flight f = MakeFlight();
    world.Step();
    EXPECT_FALSE(f.backdrop->activeSelf()) << "hidden when the controller is made";
    bool done = false;
    f.controller->GetItem(ItemStack(ItemID::COIN, 2), [&] { done = true; });
    EXPECT_TRUE(f.backdrop->activeSelf());
    for (auto* icon : FlyingIcons(f)) {
        EXPECT_NEAR(icon->transform().position().x, 54, 20.001f);  // centre of the 108 x 192 screen
        EXPECT_NEAR(icon->transform().position().y, 96, 20.001f);
    }
    ASSERT_TRUE(world.StepUntil([&] { return done; }, 120));
    EXPECT_FALSE(f.backdrop->activeSelf());

    // A list of stacks: one icon each, from the icons already made.
    const size_t made = f.controller->node().GetComponentsInChildren<CollectionItem>(true).size();
    // In the list form the amount plays no part: 7 coins and 1 coin give one icon each. Both icons
    // of the first flight are back in the queue, so the total including inactive ones stays at
    // made.
    f.controller->StartCollection(std::vector<ItemStack>{{ItemID::COIN, 7}, {ItemID::COIN, 1}}, {0, 0, 0}, nullptr);
    EXPECT_EQ(FlyingIcons(f).size(), 2u);
    EXPECT_EQ(f.controller->node().GetComponentsInChildren<CollectionItem>(true).size(), made);
}

TEST(RewardFlight, AFlightToAFreePointEndsAtItAtScaleOne) {
    phototest::World world;
    Flight f = MakeFlight();
    world.Step();
    bool done = false;
    // The last argument is the scale the icon pops to; it shrinks from 2 to 1 on the way to the
    // end point.
    f.controller->StartCollection(
        nullptr, {10, 10, 0}, {300, 40, 0}, [&] { done = true; }, 2.0f);
    auto icons = FlyingIcons(f);
    ASSERT_EQ(icons.size(), 1u);
    // 0.2 s is 12 frames; the 13th makes sure the pop has reached its exact end value.
    world.Step(13);  // the pop (0.2 s) is over
    EXPECT_FLOAT_EQ(icons[0]->transform().localScale().x, 2.0f);
    ASSERT_TRUE(world.StepUntil([&] { return done; }, 120));
    EXPECT_FLOAT_EQ(icons[0]->transform().position().x, 300);
    EXPECT_FLOAT_EQ(icons[0]->transform().position().y, 40);
    EXPECT_FLOAT_EQ(icons[0]->transform().localScale().x, 1.0f);
    EXPECT_FALSE(icons[0]->node().activeSelf());
}

TEST(RewardFlight, CounterPanelsGoHomeAfterEverySceneLoad) {
    phototest::World world;
    world.engine->scenes().Register("Next", [](Scene&) {});
    Flight f = MakeFlight();
    Node* coins = UiChild("coinAmount", &f.controller->node());
    f.controller->coinAmount = coins->GetComponent<ui::RectTransform>();
    f.controller->posHome = {10, 20};
    f.controller->posGame = {30, 40};
    // The canvas is kept, not just the controller's node, so the whole tree with the counter panel
    // under it survives the load.
    world.engine->scenes().KeepAcrossLoads(f.controller->node().parent());
    f.controller->TurnOnCoin(false);
    EXPECT_EQ(f.controller->coinAmount->anchoredPosition(), (Vec2{30, 40}));
    world.engine->scenes().Load("Next");
    // No step follows Load, so the panel has to be sent home during the load itself.
    EXPECT_EQ(f.controller->coinAmount->anchoredPosition(), (Vec2{10, 20}));
}

// Item stack view and count down -----------------------------------------------------------

TEST(ItemStackViewFormat, NumbersAreWrittenTheWayTheFormatAsks) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // Only the "#,##0" format groups thousands, and the minus sign stays outside the grouping.
    // "0.00" pads to two decimals, so 1234.5 becomes 1234.50.
    const Case cases[] = {
        {0, "#,##0", "0"},          {999, "#,##0", "999"},
        {1000, "#,##0", "1,000"},   {1234567, "#,##0", "1,234,567"},
        {-4500, "#,##0", "-4,500"}, {1234.5, "0.00", "1234.50"},
        {12345, "0", "12345"},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemStackView::FormatNumber(c.value, c.format), c.text) << c.value;
}

TEST(ItemStackViewShow, RemembersTheStackAndWritesItsAmount) {
    phototest::World world;
    Node* root = Canvas();
    auto* view = root->AddComponent<ItemStackView>();
    view->txt_Amount = UiChild("txt_Amount", root)->AddComponent<ui::Text>();
    // The text is read back without a step, so Show writes it at once, grouped in thousands.
    view->Show(ItemStack(ItemID::COIN, 25000));
    EXPECT_EQ(view->Model(), ItemStack(ItemID::COIN, 25000));
    EXPECT_EQ(view->txt_Amount->text(), "25,000");
}

TEST(CountDownShow, CountsWholeSecondsDownToZeroThenCallsBack) {
    phototest::World world;
    Node* root = Canvas();
    auto* count = root->AddComponent<CountDown>();
    count->txt_Text = UiChild("txt_Text", root)->AddComponent<ui::Text>();
    int calls = 0;
    count->Show(std::chrono::duration<double>(3.9), [&] { ++calls; });
    EXPECT_EQ(count->txt_Text->text(), "00:00:03") << "fractions are dropped";
    world.Step(61);
    EXPECT_EQ(count->txt_Text->text(), "00:00:02");
    world.Step(60);
    EXPECT_EQ(count->txt_Text->text(), "00:00:01");
    EXPECT_EQ(calls, 0);
    // 61 + 60 + 62 = 183 steps, just over 3 s. The dropped fraction shortens the count itself, not
    // only the text: a full 3.9 s would need 234 steps.
    world.Step(62);
    EXPECT_EQ(count->txt_Text->text(), "00:00:00");
    EXPECT_EQ(calls, 1);
}

TEST(CountDownShow, LongSpansStartAtTheirHoursAndANewCountReplacesTheRunningOne) {
    phototest::World world;
    Node* root = Canvas();
    auto* count = root->AddComponent<CountDown>();
    count->txt_Text = UiChild("txt_Text", root)->AddComponent<ui::Text>();
    int first = 0, second = 0;
    // 3725 = 1 * 3600 + 2 * 60 + 5. Hours do not wrap into days, so the 100 hours below need three
    // digits.
    count->Show(std::chrono::seconds(3725), [&] { ++first; });
    EXPECT_EQ(count->txt_Text->text(), "01:02:05");
    count->Show(std::chrono::hours(100), [&] { ++second; });
    EXPECT_EQ(count->txt_Text->text(), "100:00:00");
    // Just over two seconds of the new count; a first count still running would write its own
    // 01:02 times over this text.
    world.Step(121);
    EXPECT_EQ(count->txt_Text->text(), "99:59:58");
    EXPECT_EQ(first, 0);
}

TEST(CountDownShow, WithoutItsTextItLogsAndStillCallsBack) {
    phototest::World world;
    Node* root = Canvas();
    auto* count = root->AddComponent<CountDown>();
    ScopedLogCapture log;
    int calls = 0;
    count->Show(std::chrono::seconds(1), [&] { ++calls; });
    world.Step(62);
    // At least one line rather than an exact number, since the message may come with more than one
    // update of the text.
    EXPECT_GE(gametest::CountLines(log, "Fall: text or content == null"), 1u);
    EXPECT_EQ(calls, 1);
}
