// The bouquet controller: message and objects in step, drawing orders, the
// one wrapper/bow/pot, the spawn point's moves, the background cover, touch
// selection and the layout for the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "game/GameTestSupport.h"
#include "game/editor/EditorStageFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace editortest;
using vel::Vec2;
using vel::Vec3;

namespace {

// Gives these tests their own suite name and serves as the base of the parameterised fixtures
// further down.
class GameControllerTest : public EditorStage {};

TEST_F(GameControllerTest, StartPutsTheStartingWrapperFirstWithAnEmptyEntry) {
    Start();
    ASSERT_EQ(Objects(), 1u);
    EXPECT_EQ(Object(0), startWrapper);
    // The wrapper has an entry in the text list like a letter, but an empty one, so the joined
    // message does not show it.
    EXPECT_EQ(game->listTextInput, std::vector<std::string>{""});
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(game->nameBG, "Background_0");
    EXPECT_EQ(spawn->parent(), &startWrapper->node());
    EXPECT_EQ(spawn->transform().position(), (Vec3{0, 2, 0}));  // its place in the world is kept
    // The order that the next object made will get; the first flower is drawn at 5.
    EXPECT_EQ(game->currentOrderLayer, 5);
    ASSERT_TRUE(game->currentBackgroundObj);
    ExpectStripInStep();
    EXPECT_EQ(HighlightedTab(), 0);
}

TEST_F(GameControllerTest, DeletingFromTheEndWalksBackThroughMessageAndObjects) {
    Start();
    auto a = Picture(50, 80), b = Picture(60, 90);
    game->AddLetter("a", a);
    game->AddSpacing();
    game->AddLetter("b", b);
    EXPECT_EQ(Message(), "a b");
    ASSERT_EQ(Objects(), 3u);
    // The space adds a text entry but no object, so "b" is object 2 although it is the third key.
    EXPECT_EQ(Object(2)->SpriteRenderer()->sprite, b);

    struct Step {
        const char* message;
        size_t objects;
    };
    // The entries are "", "a", " ", "b" and the objects are wrapper, a, b. The deletes take "b"
    // with its flower, the space alone, "a" with its flower, then the empty entry with the
    // wrapper. The fifth finds nothing left and changes nothing.
    const Step afterEachDelete[] = {{"a ", 2}, {"a", 2}, {"", 1}, {"", 0}, {"", 0}};
    for (const Step& s : afterEachDelete) {
        game->DeleteLastLetter();
        engine.Step();
        EXPECT_EQ(Message(), s.message);
        EXPECT_EQ(Objects(), s.objects);
        ExpectStripInStep();
    }
    EXPECT_FALSE(game->currentWrapperObj);  // the fourth delete took the wrapper's empty entry and the wrapper
    EXPECT_TRUE(game->listTextInput.empty());
}

// The message stops at its limit: the keys past it (letters, spaces, line
// breaks) are left out with a warning and place no flower; a delete makes
// room again. The wrapper's empty entry is no character.
TEST_F(GameControllerTest, AFullMessageLeavesTheNextKeyOutUntilADelete) {
    Start();
    auto flower = Picture(50, 80);
    // Stops one short of the limit, so the space that follows is what fills the message: a space
    // counts as a character.
    for (int i = 0; i < GameController::kMaxMessageLength - 1; ++i) game->AddLetter("a", flower);
    EXPECT_FALSE(game->MessageFull());
    game->AddSpacing();
    EXPECT_TRUE(game->MessageFull());
    const size_t objects = Objects();
    const std::string message = Message();
    vel::ScopedLogCapture log;
    game->AddLetter("b", flower);
    game->AddSpacing();
    game->BreakLine();
    EXPECT_EQ(Objects(), objects);
    EXPECT_EQ(Message(), message);
    EXPECT_EQ(game->MessageLength(), GameController::kMaxMessageLength);
    // One warning for each of the three refused keys.
    EXPECT_EQ(gametest::CountLines(log, "GameController: the message is full (1000 characters); the key is left out"),
              3u);
    // Takes the space, which has no object, so the letter added next makes the count exactly one
    // higher than before.
    game->DeleteLastLetter();
    game->AddLetter("b", flower);
    EXPECT_EQ(Objects(), objects + 1);
    EXPECT_EQ(Message().back(), 'b');
}

TEST_F(GameControllerTest, GizmoDeleteOfAFlowerRemovesItsOwnCharacter) {
    Start();
    game->AddLetter("a", Picture(50, 80));
    game->AddSpacing();
    game->AddLetter("b", Picture(50, 80));
    vel::Ref<ObjectBase> first = Object(1);
    // The index counts objects, not text entries. Entry 2 is the space, yet "b" goes, because
    // object 2 is its flower; the controller has to map the one to the other.
    game->DeleteLetterByIndex(2);
    EXPECT_EQ(Message(), "a ");
    ASSERT_EQ(Objects(), 2u);
    EXPECT_EQ(Object(1), first.Get());
    EXPECT_EQ(HighlightedTab(), 1);  // the last object is selected
    EXPECT_EQ(gizmo->targetObj.Get(), &first->node());
    ExpectStripInStep();

    // With two objects left, -1 lies before the list and 3 and 99 lie past its end; each is
    // ignored without touching the message.
    for (int bad : {-1, 3, 99}) game->DeleteLetterByIndex(bad);
    EXPECT_EQ(Message(), "a ");
    EXPECT_EQ(Objects(), 2u);
}

TEST_F(GameControllerTest, DeletingAnObjectInTheMiddleRenumbersTheRest) {
    Start();
    for (const char* c : {"x", "y", "z"}) game->AddLetter(c, Picture(50, 80));
    vel::Ref<ObjectBase> y = Object(2), z = Object(3);
    // Removes "x". The flowers of "y" and "z" move from 2 and 3 to 1 and 2, and their ids and
    // strip tabs must follow, since later deletes and selections go by these numbers.
    game->DeleteLetterByIndex(1);
    EXPECT_EQ(Message(), "yz");
    ASSERT_EQ(Objects(), 3u);
    EXPECT_EQ(Object(1), y.Get());
    EXPECT_EQ(Object(2), z.Get());
    ExpectStripInStep();
}

// The two flowers take orders 5 and 6. Deleting both does not give the numbers back, so the bow
// gets 7: an object made later gets a higher order than those made before it, whatever was deleted
// in between.
TEST_F(GameControllerTest, DrawingOrdersOnlyGrow) {
    Start();
    game->AddLetter("a", Picture(50, 80));
    game->AddLetter("b", Picture(50, 80));
    EXPECT_EQ(Object(1)->SpriteRenderer()->sortingOrder, 5);
    EXPECT_EQ(Object(2)->SpriteRenderer()->sortingOrder, 6);
    game->DeleteLastLetter();
    game->DeleteLastLetter();
    game->CreateBowObject(Picture(80, 60));
    EXPECT_EQ(game->currentBowObj->SpriteRenderer()->sortingOrder, 7);
    EXPECT_EQ(game->currentBowObj->SpriteRenderer()->sortingLayerName, Constant::sortingLayer_Bow);
}

TEST_F(GameControllerTest, FlowersAreTiltedAtMostThirtyDegreesAndMissingPicturesUseTheDefault) {
    Start();
    // Samples sixty flowers, as the tilt may differ from one to the next and a single one could
    // fall within the range by chance.
    for (int i = 0; i < 60; ++i) {
        game->AddLetter("a", nullptr);
        const float angle = Object(Objects() - 1)->node().transform().rotation();
        EXPECT_GE(angle, -30.0f);
        EXPECT_LE(angle, 30.0f);
    }
    EXPECT_EQ(Object(1)->SpriteRenderer()->sprite, game->defaultFlowerSprite);
    EXPECT_EQ(Object(1)->node().parent(), spawn);
}

TEST_F(GameControllerTest, ABowIsMadeAtTheSpawnPointAndTheNextDeleteTakesItAway) {
    Start();
    game->AddLetter("a", Picture(50, 80));
    auto bow = Picture(80, 60);
    game->CreateBowObject(bow);
    ASSERT_TRUE(game->currentBowObj);
    vel::Node& b = game->currentBowObj->node();
    EXPECT_EQ(b.parent(), spawn);
    EXPECT_EQ(b.transform().position(), spawn->transform().position());
    EXPECT_EQ(Message(), "a");
    // The bow adds an empty entry at the end of the list. That is why the next delete takes the
    // bow and leaves the "a" before it alone.
    EXPECT_EQ(game->listTextInput.back(), "");
    EXPECT_EQ(spawn->parent(), &startWrapper->node());  // a bow never takes the spawn point
    EXPECT_EQ(spawn->transform().localPosition(), (Vec3{0, 2, 0}));
    EXPECT_EQ(HighlightedTab(), 2);
    ExpectStripInStep();

    game->DeleteLastLetter();
    EXPECT_FALSE(game->currentBowObj);
    EXPECT_EQ(Objects(), 2u);
    EXPECT_EQ(Message(), "a");
}

TEST_F(GameControllerTest, PickingAPotTwiceReplacesTheFirst) {
    Start();
    game->CreatePotObject(Picture(100, 100));
    vel::Ref<ObjectBase> first = game->currentPotObj;
    // Moved away from where a pot is made, so the check below can tell a place taken over from the
    // default one.
    first->node().transform().SetPosition({1, 1, 0});
    game->CreatePotObject(Picture(120, 120));
    // Gives the old pot's removal a frame to take effect before the reference to it is checked.
    engine.Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(game->currentPotObj);
    EXPECT_EQ(game->currentPotObj->node().transform().position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(Objects(), 2u);
    // The starting wrapper's entry and the pot's. A second entry for the pot would make a later
    // delete use up a key press on nothing.
    EXPECT_EQ(game->listTextInput.size(), 2u);  // one empty entry for the pot, not two
    ExpectStripInStep();
}

TEST_F(GameControllerTest, ANewWrapperTakesTheOldOnesPlaceAndKeepsTheFlowers) {
    Start();
    game->AddLetter("a", Picture(50, 80));
    game->AddLetter("b", Picture(50, 80));
    vel::Ref<ObjectBase> flowerA = Object(1);
    vel::Ref<Wrapper> old = startWrapper;
    vel::Transform& ot = old->node().transform();
    // Position, rotation and scale all differ from their defaults, so losing one of them in the
    // replacement would show.
    ot.SetPosition({0.5f, -1, 0});
    ot.SetRotation(20);
    ot.SetLocalScale({1.5f, 1.5f, 1});

    auto cone = Picture(300, 400), flap = Picture(300, 200);
    game->CreateWrapperObject(cone, flap, Picture(96, 96));
    engine.Step();
    EXPECT_FALSE(old);
    ASSERT_TRUE(game->currentWrapperObj);
    vel::Node& w = game->currentWrapperObj->node();
    EXPECT_EQ(w.parent(), holder);
    EXPECT_NEAR(w.transform().position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(w.transform().position().y, -1.0f, 1e-4f);
    EXPECT_NEAR(w.transform().rotation(), 20.0f, 1e-3f);
    EXPECT_EQ(w.transform().localScale(), (Vec3{1.5f, 1.5f, 1}));
    // The controller holds its wrapper as an ObjectBase, so the cast is needed to reach the flap.
    EXPECT_EQ(static_cast<Wrapper*>(game->currentWrapperObj.Get())->topSpriteRenderer->sprite, flap);
    EXPECT_EQ(game->currentWrapperObj->SpriteRenderer()->sortingLayerName, Constant::sortingLayer_WrapperAndPot);

    // The flowers hang under the spawn point, which hangs under the wrapper. It has to be moved to
    // the new wrapper before the old one is destroyed, or the flowers would go with the old one.
    EXPECT_EQ(spawn->parent(), &w);
    EXPECT_EQ(spawn->transform().localPosition(), (Vec3{0, 2, 0}));
    ASSERT_TRUE(flowerA);
    EXPECT_EQ(flowerA->node().parent(), spawn);
    EXPECT_EQ(Message(), "ab");
    ASSERT_EQ(Objects(), 3u);
    // The old wrapper leaves index 0, so the flowers move down to 0 and 1 and the new wrapper is
    // added as 2.
    EXPECT_EQ(Object(2), game->currentWrapperObj.Get());  // the new wrapper's tab is the last
    EXPECT_EQ(HighlightedTab(), 2);
    ExpectStripInStep();
}

// A replacement moves the wrapper behind the flowers in the object list, so its empty entry has to
// move to the end of the text list too. Left at the front, it would pair each flower with the
// wrong character.
TEST_F(GameControllerTest, AfterAReplacementEachFlowerStillOwnsItsCharacter) {
    Start();
    game->AddLetter("H", Picture(50, 80));
    game->AddLetter("i", Picture(50, 80));
    game->AddSpacing();
    game->CreateWrapperObject(Picture(300, 400), nullptr, nullptr);  // objects: H, i, wrapper
    EXPECT_EQ(Message(), "Hi ");
    vel::Ref<ObjectBase> h = Object(0);

    game->DeleteLetterByIndex(1);  // the gizmo's delete on "i"
    EXPECT_EQ(Message(), "H ");
    ASSERT_EQ(Objects(), 2u);
    EXPECT_EQ(Object(0), h.Get());

    // The entries are now "H", " ", "". The last one goes first, so the message stays the same
    // while the wrapper disappears.
    game->DeleteLastLetter();  // the wrapper's empty entry and the wrapper
    EXPECT_FALSE(game->currentWrapperObj);
    EXPECT_EQ(Message(), "H ");
    game->DeleteLastLetter();  // the space
    game->DeleteLastLetter();  // "H" and its flower
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Objects(), 0u);
    ExpectStripInStep();
}

TEST_F(GameControllerTest, DeletingTheWrapperRescuesTheSpawnPointAndItsFlowers) {
    Start();
    game->AddLetter("a", Picture(50, 80));
    vel::Ref<ObjectBase> flower = Object(1);
    // Removes the object directly, not through a delete of a character.
    game->DeleteObject(0);
    engine.Step();
    EXPECT_FALSE(game->currentWrapperObj);
    EXPECT_EQ(spawn->parent(), holder);
    // Back under the holder, the spawn point gets a fixed height of 2.5 instead of the 2 it had
    // under the wrapper.
    EXPECT_EQ(spawn->transform().localPosition(), (Vec3{0, 2.5f, 0}));
    ASSERT_TRUE(flower);
    EXPECT_EQ(flower->ID(), 0);
    ExpectStripInStep();

    // A wrapper picked now is a first one: it gets an empty entry of its own.
    game->CreateWrapperObject(Picture(300, 400), nullptr, nullptr);
    EXPECT_EQ(spawn->parent(), &game->currentWrapperObj->node());
    // DeleteObject left the entries "" and "a" in the list; the new wrapper's own makes three.
    EXPECT_EQ(game->listTextInput.size(), 3u);
}

TEST_F(GameControllerTest, TheBackgroundCoversTheCameraView) {
    // Set before Start, because the first frame already makes the default background. The width is
    // the 10-unit height times 0.5; the moved camera shows that the background is centred on the
    // view and not on the origin.
    camera->aspect = 0.5f;  // a 5 x 10 view
    camera->transform().SetPosition({1, 2, -10});
    Start();
    struct Case {
        int w, h;
        float scale;
    };
    // The scale is the larger of the two ratios of view to picture, so neither side leaves a gap.
    // For 400 x 1600 px, a picture of 4 x 16 units, it is the larger of 5/4 and 10/16, which is
    // 1.25; for 500 x 500 it is the larger of 5/5 and 10/5, which is 2.
    for (const Case c : {Case{1000, 1000, 1.0f}, Case{400, 1600, 1.25f}, Case{500, 500, 2.0f}}) {
        game->CreateBackgroundObject(Picture(c.w, c.h));
        vel::Node* bg = game->currentBackgroundObj.Get();
        ASSERT_TRUE(bg);
        EXPECT_NEAR(bg->transform().localScale().x, c.scale, 1e-5f) << c.w << "x" << c.h;
        EXPECT_NEAR(bg->transform().localScale().y, c.scale, 1e-5f);
        EXPECT_EQ(bg->transform().position().xy(), (Vec2{1, 2}));
        EXPECT_EQ(bg->name(), "BackgroundObj");
        EXPECT_EQ(bg->GetComponent<vel::SpriteRenderer>()->sortingLayerName, Constant::sortingLayer_BackgroundObj);
        // Without an ObjectBase the background is not one of the bouquet's objects.
        EXPECT_EQ(bg->GetComponent<ObjectBase>(), nullptr);
    }
    // Lets the removal of the replaced backgrounds finish before the nodes are counted.
    engine.Step();
    size_t backgrounds = 0;
    engine.ForEachNode([&](vel::Node& n) { backgrounds += n.name() == "BackgroundObj"; });
    EXPECT_EQ(backgrounds, 1u);  // each new one replaced the one before
}

TEST_F(GameControllerTest, TouchSelectsTheTopMostFlowerAndItFollowsThePointer) {
    Start();
    game->AddLetter("a", Picture(100, 100));
    game->AddLetter("b", Picture(100, 100));
    vel::Ref<ObjectBase> lower = Object(1), upper = Object(2);
    // Both flowers are put on the same spot, upright, so the drawing order alone decides which one
    // is taken.
    for (auto& o : {lower, upper}) {
        o->node().transform().SetPosition({-1, -2, 0});
        o->node().transform().SetRotation(0);
    }
    game->SetFocusObject(1);
    gizmo->ComfirmObject();  // put away: the touch must bring it back

    // Off the flowers' centre by (-0.2, -0.1) but inside their 1 x 1 unit pictures.
    const Vec2 at = ScreenOf({-1.2f, -2.1f, 0});
    PointerDown(at);
    EXPECT_TRUE(gizmo->IsShown());
    EXPECT_EQ(gizmo->targetObj.Get(), &upper->node());
    EXPECT_TRUE(gizmo->isDragging);
    EXPECT_EQ(HighlightedTab(), 2);

    // At 192 px a unit the pointer moves by (1, 2), which takes the flower from (-1, -2) to (0,
    // 0). The offset of the grab is kept: a flower that jumped to the pointer would end at (-0.2,
    // -0.1).
    PointerMove(at + Vec2{192, 384});  // one unit right, two up
    const Vec3 p = upper->node().transform().position();
    EXPECT_NEAR(p.x, 0, 1e-3f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
    PointerUp(at + Vec2{192, 384});
    EXPECT_FALSE(gizmo->isDragging);
    EXPECT_EQ(lower->node().transform().position().xy(), (Vec2{-1, -2}));
}

TEST_F(GameControllerTest, AWrapperIsTouchedOnlyWhereNothingElseIs) {
    Start();
    game->CreateWrapperObject(Picture(400, 600), nullptr, nullptr);  // order 5, over the whole middle
    vel::Ref<ObjectBase> wrapper = game->currentWrapperObj;
    game->CreateBowObject(Picture(100, 100));  // order 6
    vel::Ref<ObjectBase> bow = game->currentBowObj;
    game->CreateWrapperObject(Picture(400, 600), nullptr, nullptr);  // order 7: replaces the first
    wrapper = game->currentWrapperObj;
    wrapper->node().transform().SetPosition({0, 0, 0});
    bow->node().transform().SetPosition({0, 0, 0});

    // This point lies inside both the bow, which reaches 0.5 from the centre, and the wrapper.
    PointerDown(ScreenOf({0.1f, 0.1f, 0}));
    EXPECT_EQ(gizmo->targetObj.Get(), &bow->node());  // the bow, though the wrapper's order is higher
    PointerUp(ScreenOf({0.1f, 0.1f, 0}));
    // Beyond the bow but within the wrapper's 2 units across and 3 up, so the wrapper is all that
    // is left to take.
    PointerDown(ScreenOf({1.5f, 2.5f, 0}));
    EXPECT_EQ(gizmo->targetObj.Get(), &wrapper->node());
}

// Two objects over one point, made in this order: the touch takes the one drawn
// in front, by drawing layer first (flowers, then wrappers and pots, then
// bows) and by order within a layer; a wrapper ranks by its back flap.
struct TouchCase {
    const char* first;
    const char* second;
    const char* taken;
};
class TouchInFront : public GameControllerTest, public ::testing::WithParamInterface<TouchCase> {
  protected:
    // Makes one object of the named kind through the controller's own calls. A flower has no
    // "current" reference, so it is read from the end of the object list; a wrapper replaces the
    // starting one and comes with a flap.
    vel::Ref<ObjectBase> Make(const std::string& kind) {
        if (kind == "flower") {
            game->AddLetter("a", Picture(100, 100));
            return game->listSpawnedObject.back();
        }
        if (kind == "bow") game->CreateBowObject(Picture(100, 100));
        if (kind == "pot") game->CreatePotObject(Picture(100, 100));
        if (kind == "wrapper") game->CreateWrapperObject(Picture(400, 600), Picture(400, 300), nullptr);
        return kind == "bow" ? game->currentBowObj : kind == "pot" ? game->currentPotObj : game->currentWrapperObj;
    }
};

TEST_P(TouchInFront, TheObjectDrawnInFrontIsTaken) {
    Start();
    std::map<std::string, vel::Ref<ObjectBase>> made;
    // The map is keyed by kind, so with two flowers the second overwrites the first under "flower"
    // and one entry remains. The next line then adds the first, object 1 after the starting
    // wrapper, so that both are placed on the touched point.
    for (const char* kind : {GetParam().first, GetParam().second}) made[kind] = Make(kind);
    if (made.size() == 1) made["earlier flower"] = Object(1);  // two flowers: the first one made
    for (auto& [kind, object] : made) {
        ASSERT_TRUE(object) << kind;
        object->node().transform().SetPosition({0, 0, 0});
        object->node().transform().SetRotation(0);
    }
    game->SetFocusObject(0);
    PointerDown(ScreenOf({0.1f, 0.1f, 0}));
    const vel::Ref<ObjectBase>& expected = made.at(GetParam().taken);
    EXPECT_EQ(gizmo->targetObj.Get(), &expected->node());
    EXPECT_EQ(HighlightedTab(), expected->ID());
}
// In the pair bow, pot the bow gets order 5 and the pot 6; the bow is still taken, because the
// layer is compared before the order. Only for two flowers, which share a layer, does the order
// decide.
INSTANTIATE_TEST_SUITE_P(Pairs, TouchInFront,
                         ::testing::Values(TouchCase{"bow", "flower", "bow"},  // a flower typed after the bow
                                           TouchCase{"pot", "flower", "pot"},  // ... after the pot
                                           TouchCase{"flower", "bow", "bow"},
                                           TouchCase{"pot", "bow", "bow"},            // the bow's layer is in front
                                           TouchCase{"bow", "pot", "bow"},            // even with the higher order
                                           TouchCase{"flower", "flower", "flower"},   // the later of two flowers
                                           TouchCase{"wrapper", "flower", "flower"},  // inside the cone
                                           TouchCase{"flower", "wrapper", "flower"},  // a new wrapper's higher order
                                           TouchCase{"wrapper", "pot", "pot"}));

TEST_F(GameControllerTest, ATouchThatStartsOnTheUISelectsNothing) {
    Start();
    game->AddLetter("a", Picture(100, 100));
    vel::Ref<ObjectBase> flower = Object(1);
    flower->node().transform().SetPosition({0, -3, 0});
    // Selects the wrapper first, so a touch that wrongly got through to the flower would change
    // the selection.
    game->SetFocusObject(0);

    // A button of an overlay canvas over the flower's spot.
    vel::Node* canvas = vel::Node::Create("Overlay");
    canvas->SetLayer(Constant::uiLayerIndex);
    canvas->AddComponent<vel::ui::RectTransform>();
    canvas->AddComponent<vel::ui::Canvas>()->sortingOrder = 5;
    vel::Node* button = vel::Node::Create("Button", canvas);
    button->SetLayer(Constant::uiLayerIndex);
    auto* rt = button->AddComponent<vel::ui::RectTransform>();
    // With anchors and pivot in the bottom left corner, the anchored position is the corner of the
    // button in screen coordinates. Taking 50 off both ways puts the touch inside the button and
    // not on its corner.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    const Vec2 at = ScreenOf({0, -3, 0});
    rt->SetAnchoredPosition(at - Vec2{50, 50});
    button->AddComponent<vel::ui::Image>();
    button->AddComponent<vel::ui::Button>();
    engine.Step();

    PointerDown(at);
    EXPECT_EQ(gizmo->targetObj.Get(), &startWrapper->node());
    EXPECT_EQ(HighlightedTab(), 0);
    PointerUp(at);

    // The same touch on the same spot selects the flower once the canvas is gone, which shows that
    // the button was what held it back.
    vel::Destroy(canvas);
    engine.Step();
    PointerDown(at);
    EXPECT_EQ(gizmo->targetObj.Get(), &flower->node());
}

TEST_F(GameControllerTest, HitBoxesFitThePicturesWhereverTheirPivot) {
    Start();
    // 200 x 400 px make a box of 2 x 4 units. The pivot is at the bottom edge, so the centre of
    // the picture, and with it the box's offset, lies 2 units above the node.
    game->AddLetter("a", Picture(200, 400, {0.5f, 0.0f}));  // pivot at the stem's foot
    const vel::HitBox2D& box = *Object(1)->boxCollider2D;
    EXPECT_EQ(box.size, (Vec2{2, 4}));
    EXPECT_EQ(box.offset, (Vec2{0, 2}));
    EXPECT_TRUE(box.isTrigger);
    EXPECT_EQ(Object(1)->node().tag(), Constant::InteractObjTag);
    EXPECT_EQ(Object(1)->node().layer(), Constant::InteractObjLayer);

    // A wrapper: its box holds the cone and the flap drawn above it.
    auto* w = startWrapper;
    w->topSpriteRenderer->node().transform().SetLocalPosition({0, 2, 0});
    w->SetSprite(Picture(400, 400), 0);  // cone: -2..2 both ways
    w->SetTopSprite(Picture(200, 200));  // flap centred at (0, 2): -1..1, 1..3
    // From the cone's foot at -2 to the flap's top at 3 is 5 units; the width is the cone's 4, as
    // the flap is narrower.
    EXPECT_EQ(w->boxCollider2D->size, (Vec2{4, 5}));
    EXPECT_EQ(w->boxCollider2D->offset, (Vec2{0, 1}));  // the midpoint of the two centres
    w->SetTopSprite(nullptr);                           // no flap: the plain fit
    EXPECT_EQ(w->boxCollider2D->size, (Vec2{4, 4}));
    EXPECT_EQ(w->boxCollider2D->offset, (Vec2{0, 0}));
}

// "Done" with bouquets of several shapes (the camera sees -5..5): the box
// goes to recMove, and the bouquet sits clear above it, or, when too tall for
// that, at the top of the view with the box under it.
struct LayoutCase {
    int wrapperHeight;  // px at 100 a unit, centre pivot
    bool potBelow;      // a pot hanging under the cone
    bool tall;          // the bouquet does not fit above the box
};
class DoneLayout : public GameControllerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(DoneLayout, TheMessageNeverCoversTheBouquet) {
    Start();
    const LayoutCase& c = GetParam();
    startWrapper->SetSprite(Picture(300, c.wrapperHeight), 0);
    startWrapper->SetTopSprite(Picture(300, c.wrapperHeight / 2));
    game->AddLetter("a", Picture(50, 80));
    vel::Ref<ObjectBase> flower = Object(1);
    if (c.potBelow) {
        game->CreatePotObject(Picture(200, 200));
        game->currentPotObj->node().transform().SetLocalPosition({0, -3.5f, 0});
    }
    // Noted before the move and compared at the end: the bouquet has to move as one piece, with no
    // flower shifted against its wrapper.
    const Vec3 flowerFromWrapper = flower->node().transform().position() - startWrapper->node().transform().position();

    vel::Node* canvas = vel::Node::Create("BoxCanvas");
    canvas->AddComponent<vel::ui::RectTransform>();
    auto* cv = canvas->AddComponent<vel::ui::Canvas>();
    // Drawn through the camera, so the corners of its rectangles come out in world units and can
    // be compared with the bounds of the sprites.
    cv->SetRenderMode(vel::ui::CanvasRenderMode::ScreenCamera);
    cv->SetCamera(camera);
    auto makeRect = [&](const char* name, Vec2 pos) {
        vel::Node* n = vel::Node::Create(name, canvas);
        auto* rt = n->AddComponent<vel::ui::RectTransform>();
        rt->SetSizeDelta({900, 150});
        rt->SetAnchoredPosition(pos);
        return rt;
    };
    auto* box = makeRect("rectName", {0, 700});
    auto* target = makeRect("recMove", {0, -500});
    game->rectName = box;
    game->recMove = target;
    engine.Step();
    // Read before the move, so the later comparison rests on where the target stood at the start.
    // Corner 1 is the top left one, corner 0 the bottom left.
    const float targetTop = target->GetWorldCorners()[1].y;

    game->moveObjectWin();
    engine.Step();
    const auto corners = box->GetWorldCorners();
    const float boxBottom = corners[0].y, boxTop = corners[1].y;
    // Starts the wrong way round, so the first sprite found sets both ends.
    float lo = 1e9f, hi = -1e9f;
    engine.ForEachActiveNode([&](vel::Node& n) {
        const auto* r = n.GetComponent<vel::SpriteRenderer>();
        // The background fills the whole view and would hide the bouquet's own extent, so it is
        // left out.
        if (!r || !r->sprite || n.name() == "BackgroundObj") return;
        const auto [a, b] = r->WorldBounds();
        lo = std::min(lo, a.y);
        hi = std::max(hi, b.y);
    });
    const float clear = GameController::kMessageClearance;
    EXPECT_GE(lo, boxTop + clear - 1e-3f) << "the lowest picture clears the message";
    // 5 is the top edge of the view and -5 the bottom one; the 1e-3 allows for rounding.
    EXPECT_LE(hi, 5 - clear + 1e-3f) << "the top of the bouquet stays in the picture";
    EXPECT_GE(boxBottom, -5 + clear - 1e-3f) << "so does the message";
    // A tall bouquet is fixed at the top of the view and the message follows it; otherwise the
    // message is fixed at recMove and the bouquet follows. In both cases exactly one clearance
    // lies between them.
    if (c.tall) {
        EXPECT_NEAR(hi, 5 - clear, 1e-3f);
        EXPECT_NEAR(boxTop, lo - clear, 1e-3f) << "the message right under the bouquet";
    } else {
        EXPECT_NEAR(boxTop, targetTop, 1e-3f) << "the message at recMove";
        EXPECT_NEAR(lo, boxTop + clear, 1e-3f) << "the bouquet just above it";
    }
    EXPECT_NEAR(startWrapper->node().transform().position().x, 0, 1e-4f);
    const Vec3 f = flower->node().transform().position() - startWrapper->node().transform().position();
    EXPECT_NEAR(f.x, flowerFromWrapper.x, 1e-4f);
    EXPECT_NEAR(f.y, flowerFromWrapper.y, 1e-4f);
}
INSTANTIATE_TEST_SUITE_P(Bouquets, DoneLayout,
                         ::testing::Values(LayoutCase{300, false, false}, LayoutCase{300, true, false},
                                           LayoutCase{500, true, false}, LayoutCase{700, false, true},
                                           LayoutCase{650, true, false}, LayoutCase{800, true, true}));

}  // namespace
