// Undo, redo and the draft on a real editor (controller, keyboard, strip,
// grids): capture and apply round trips, every edit one step, random edit
// runs that never break the pairing of characters and flowers, and the
// draft that brings the bouquet back after a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "EditorUiTestSupport.h"
#include "game/bouquet/DraftStore.h"
#include "game/editor/BouquetEditor.h"
#include "game/editor/EditorCatalogue.h"
#include "game/editor/FlowerSetSwitch.h"
#include "game/editor/LevelManager.h"
#include "game/editor/ObjectController.h"

using namespace vel;
using editorui::EditorScene;

namespace {

// Catalogue ids sorted by kind, each list in catalogue order, so that tests can name entries by
// position instead of by fixed ids.
struct KindIds {
    std::vector<std::string> flowers, wrappers, bows, pots, backgrounds;
};

// Fills the lists from the live catalogue, so an EditorScene must exist first. Without a catalogue
// all lists stay empty, and callers that index them with [] have to check the sizes themselves.
KindIds CatalogueIds() {
    KindIds ids;
    auto catalogue = EditorCatalogue();
    if (!catalogue) return ids;
    for (auto& w : catalogue->GetListWrapperData()) ids.wrappers.push_back(w->ID());
    for (auto& e : catalogue->listObjectDatas) {
        switch (e->ObjectType()) {
            case ObjectType::Flower:
                ids.flowers.push_back(e->ID());
                break;
            case ObjectType::Bow:
                ids.bows.push_back(e->ID());
                break;
            case ObjectType::Pot:
                ids.pots.push_back(e->ID());
                break;
            case ObjectType::Background:
                ids.backgrounds.push_back(e->ID());
                break;
            // Wrapper ids were already taken from the wrapper list above; adding them here as well
            // could list an id twice.
            case ObjectType::Wrapper:
                break;
        }
    }
    return ids;
}

// What the editor shows besides the controller's lists: the strip and the text box.
void ExpectViewsFollow(EditorScene& s, const std::string& where) {
    // Captures once and compares each view with that one bouquet, so the strip, the text box and
    // the object ids are all held against the same state.
    const Bouquet b = BouquetEditor::Capture(*s.game);
    EXPECT_EQ(b.Check(), "") << where;
    EXPECT_EQ(s.game->orderTabGroup->listOrderTab.size(), b.objects.size()) << where;
    EXPECT_EQ(s.Message(), b.Text()) << where;
    // An object's id has to equal its place in the list, since the tabs and calls such as
    // DeleteLetterByIndex address objects by that number.
    for (size_t i = 0; i < s.game->listSpawnedObject.size(); ++i)
        EXPECT_EQ(s.game->listSpawnedObject[i]->ID(), static_cast<int>(i)) << where;
}

// A bouquet made the way a player makes one: a wrapper, typed flowers, a bow,
// moved, turned, scaled and mirrored objects, a background.
void MakeSomething(EditorScene& s, const KindIds& ids) {
    // Leaves five objects: 0 the wrapper, 1 "H", 2 "i", 3 the bow and 4 "!". The space and the
    // line break add entries but no objects. The catalogue needs at least two wrappers, three
    // flowers, one bow and three backgrounds, or at() throws.
    GameController& g = *s.game;
    g.CreateWrapperObject(nullptr, nullptr, nullptr, ids.wrappers.at(1));
    g.AddLetter("H", nullptr, ids.flowers.at(0));
    g.AddSpacing();
    g.AddLetter("i", nullptr, ids.flowers.at(1));
    g.CreateBowObject(nullptr, ids.bows.at(0));
    g.BreakLine();
    g.AddLetter("!", nullptr, ids.flowers.at(2));
    Transform& t = g.listSpawnedObject[1]->node().transform();
    t.SetLocalPosition({0.25f, -1.5f, 0});
    t.SetLocalRotation(42.5f);
    t.SetLocalScale({1.75f, 1.75f, 1});
    g.listSpawnedObject[2]->SpriteRenderer()->flipX = true;
    g.CreateBackgroundObject(nullptr);
    // The create call was given no entry, so the id is set by hand, and only after the call,
    // because creating a background also sets nameBG.
    g.nameBG = ids.backgrounds.at(2);
    s.Step();
}

// The history as it must be, kept beside the game's own in the random runs:
// the expected bouquet after every step, and the steps to undo and redo.
struct ExpectedHistory {
    // Both lists are stacks with the nearest step at the back. The bouquet on screen is in neither
    // of them but in current, so past.size() is the number of undos possible.
    std::vector<Bouquet> past, future;
    Bouquet current;

    void Undo() {
        // With nothing to undo the model stays as it is, just as the game's Undo must; the random
        // runs call both without asking first. Example: past {A} and current B become current A
        // and future {B}.
        if (past.empty()) return;
        future.push_back(current);
        current = past.back();
        past.pop_back();
    }
    void Redo() {
        if (future.empty()) return;
        past.push_back(current);
        current = future.back();
        future.pop_back();
    }
    // An edit shows as a changed bouquet; one that changed nothing is no step.
    void Edited(const Bouquet& now) {
        // Returning here also leaves future alone, so an edit without effect, such as a delete on
        // an empty stage, does not end the redo line.
        if (now == current) return;
        past.push_back(current);
        current = now;
        future.clear();
    }
};

}  // namespace

TEST(BouquetCapture, ApplyingACapturedBouquetShowsItExactlyAgain) {
    EditorScene s;
    const KindIds ids = CatalogueIds();
    ASSERT_GE(ids.flowers.size(), 3u);
    MakeSomething(s, ids);
    const Bouquet made = BouquetEditor::Capture(*s.game);
    ASSERT_EQ(made.Check(), "");
    // Five objects against seven entries: the space and the line break have no object, while the
    // wrapper and the bow have empty entries that do not show in the text.
    ASSERT_EQ(made.objects.size(), 5u);
    EXPECT_EQ(made.Text(), "H i\n!");
    EXPECT_EQ(made.objects[3].kind, ObjectType::Bow);
    EXPECT_EQ(made.objects[3].id, ids.bows[0]);
    EXPECT_TRUE(made.objects[2].mirrored);

    // Something else on the stage, then the bouquet again.
    s.game->DeleteLetterByIndex(1);
    s.game->CreatePotObject(nullptr, ids.pots.at(0));
    s.Step();
    // Makes sure the stage really differs by now; otherwise the Apply below could do nothing and
    // the test would still pass.
    ASSERT_NE(BouquetEditor::Capture(*s.game), made);
    ASSERT_TRUE(BouquetEditor::Apply(*s.game, made));
    EXPECT_EQ(BouquetEditor::Capture(*s.game), made);
    ExpectViewsFollow(s, "after apply");
    s.Step(3);
    EXPECT_EQ(BouquetEditor::Capture(*s.game), made) << "nothing moves once the frames run";

    // From an empty stage, and back.
    ASSERT_TRUE(BouquetEditor::Apply(*s.game, Bouquet{{}, {}, 0, 0, 0, made.background, false}));
    // The bouquet applied here has no objects and no entries and keeps only the background, so the
    // next Apply has to build everything anew instead of adjusting what is there.
    EXPECT_TRUE(s.game->listSpawnedObject.empty());
    ASSERT_TRUE(BouquetEditor::Apply(*s.game, made));
    EXPECT_EQ(BouquetEditor::Capture(*s.game), made);
    ExpectViewsFollow(s, "from empty");
    // Edits after an apply follow the usual rules: the delete key takes the last flower with its entry.
    s.game->DeleteLastLetter();
    EXPECT_EQ(s.Message(), "H i\n");
    ExpectViewsFollow(s, "after a delete");
}

TEST(BouquetCapture, ABouquetThatBreaksThePairingIsNotApplied) {
    EditorScene s;
    MakeSomething(s, CatalogueIds());
    const Bouquet before = BouquetEditor::Capture(*s.game);
    Bouquet broken = before;
    // Adds a character that no flower stands for, which is the kind of mismatch Check reports and
    // Apply refuses.
    broken.entries.push_back("x");
    EXPECT_FALSE(BouquetEditor::Apply(*s.game, broken));
    // A refused bouquet must leave the stage whole: Apply may not clear or change anything before
    // it has decided.
    EXPECT_EQ(BouquetEditor::Capture(*s.game), before);
}

TEST(UndoRedo, EveryEditIsOneStepAndAHeldPointerMakesOneStepOfAWholeGesture) {
    EditorScene s;
    const KindIds ids = CatalogueIds();
    GameController& g = *s.game;
    EXPECT_FALSE(g.CanUndo());
    // The counts below are relative to this number, so the test does not depend on how many steps
    // a fresh history reports.
    const size_t start = g.history.UndoSteps();
    g.AddLetter("a", nullptr, ids.flowers[0]);
    s.Step();
    g.AddLetter("b", nullptr, ids.flowers[1]);
    s.Step();
    g.AddLetter("c", nullptr, ids.flowers[2]);
    s.Step();
    // The pointer is up during these edits, so each Step ends one edit and records it on its own.
    EXPECT_EQ(g.history.UndoSteps(), start + 3);

    // A hold-delete run and a drag both take many frames with the pointer held.
    Input::Get().PointerDown({540, 1800});
    s.Step();
    g.DeleteLastLetter();
    s.Step();
    g.DeleteLastLetter();
    s.Step();
    Input::Get().PointerUp({540, 1800});
    s.Step();
    // Three letters and one run make four. The two deletes fell in different frames, but the
    // pointer was down from before the first until after the second, so nothing was recorded
    // between them.
    EXPECT_EQ(g.history.UndoSteps(), start + 4) << "the whole run is one step";
    EXPECT_EQ(s.Message(), "a");
    // One undo brings back both deleted letters, which shows that no state with only "ab" was
    // stored.
    g.Undo();
    EXPECT_EQ(s.Message(), "abc");
    EXPECT_TRUE(g.CanRedo());
    g.Redo();
    EXPECT_EQ(s.Message(), "a");

    Input::Get().PointerDown({540, 1800});
    s.Step();
    for (int i = 1; i <= 5; ++i) {
        g.listSpawnedObject[0]->node().transform().SetLocalPosition({0.1f * i, 0, 0});
        s.Step();
    }
    Input::Get().PointerUp({540, 1800});
    s.Step();
    // The undo and redo before left the count at start + 4, so the five moves of this drag add
    // just one.
    EXPECT_EQ(g.history.UndoSteps(), start + 5) << "the whole gesture is one step";
    g.Undo();
    // Undo goes back to the place before the first move, not to the 0.4 of the last move but one.
    EXPECT_EQ(g.listSpawnedObject[0]->node().transform().localPosition().x, 0.0f);
    g.AddLetter("d", nullptr, ids.flowers[3]);
    s.Step();
    EXPECT_FALSE(g.CanRedo()) << "a new edit ends the redo line";

    // Done drops the history, so the Undo call after it has nothing to go back to and the message
    // stays "ad": the first letter and the one typed after the last undo.
    g.FinishEditing();
    EXPECT_FALSE(g.CanUndo()) << "after Done nothing is undone";
    g.Undo();
    EXPECT_EQ(s.Message(), "ad");
}

TEST(UndoRedo, AStepTheStageCannotShowIsKeptAndTheHistoryStaysOnTheScreen) {
    EditorScene s;
    const KindIds ids = CatalogueIds();
    GameController& g = *s.game;
    g.AddLetter("a", nullptr, ids.flowers[0]);
    s.Step();
    const Bouquet shown = BouquetEditor::Capture(g);
    // A damaged step under the one on screen (only a fault could put it there).
    Bouquet broken = shown;
    broken.entries.push_back("x");
    // Reset makes the broken bouquet the base of the history and Record puts the shown one on top,
    // so the next undo has to try the broken one.
    g.history.Reset(broken);
    ASSERT_TRUE(g.history.Record(shown));
    const size_t steps = g.history.UndoSteps();

    // Starts after the setup so that the count below holds only what this Undo logs: one warning
    // for one refused step.
    vel::ScopedLogCapture log;
    g.Undo();
    EXPECT_EQ(BouquetEditor::Capture(g), shown) << "the stage keeps what it showed";
    // The history must return to the shown bouquet after the refusal. If it stayed on the broken
    // one, stage and history would disagree from here on, and the next edit would be compared with
    // the wrong state.
    EXPECT_EQ(g.history.Current(), shown) << "the draft would store what is on screen";
    EXPECT_EQ(g.history.UndoSteps(), steps) << "the step is not used up";
    EXPECT_FALSE(g.history.CanRedo());
    EXPECT_EQ(log.ring().Count(vel::LogLevel::Warning), 1u);

    // Redo the same way: a damaged step above the screen is kept too.
    g.history.Reset(shown);
    g.history.Record(broken);
    // Steps back in the history alone and not through the controller: the stage goes on showing
    // the good bouquet while the broken one becomes the step that Redo will try.
    ASSERT_TRUE(g.history.Undo());
    g.Redo();
    EXPECT_EQ(BouquetEditor::Capture(g), shown);
    EXPECT_EQ(g.history.Current(), shown);
    EXPECT_TRUE(g.history.CanRedo());
}

TEST(UndoRedo, UndoOnAScaledAndTurnedWrapperGivesItsFlowersBackAtTheirSize) {
    EditorScene s;
    const KindIds ids = CatalogueIds();
    GameController& g = *s.game;
    ASSERT_GE(ids.flowers.size(), 2u);
    ASSERT_GE(ids.wrappers.size(), 2u);
    g.CreateWrapperObject(nullptr, nullptr, nullptr, ids.wrappers[1]);
    g.AddLetter("a", nullptr, ids.flowers[0]);
    s.Step();
    ASSERT_EQ(g.listSpawnedObject.size(), 2u);
    // Checks the references before they are followed, so a missing object fails the test here
    // instead of crashing it.
    ASSERT_TRUE(g.listSpawnedObject[0] && g.listSpawnedObject[1]);
    Transform& wrapper = g.listSpawnedObject[0]->node().transform();
    wrapper.SetLocalScale({2.5f, 2.5f, 1});
    wrapper.SetLocalRotation(20);
    // The transform was changed directly, with no pointer gesture. Recording it now makes it a
    // step of its own, so that undoing the letter below returns to the scaled wrapper and not to
    // the wrapper before it.
    g.RecordEdit();
    // Measured in world terms after the wrapper has changed, since the flower hangs below it and
    // takes on its 2.5 scale and its turn. An undo that applied the wrapper's scale twice or not
    // at all would show in these numbers.
    const Vec3 flowerScale = g.listSpawnedObject[1]->node().transform().lossyScale();
    const float flowerTurn = g.listSpawnedObject[1]->node().transform().rotation();
    for (int round = 0; round < 2; ++round) {  // the error grew at every undo
        g.AddLetter("b", nullptr, ids.flowers[1]);
        s.Step();
        g.Undo();
        ASSERT_EQ(g.listSpawnedObject.size(), 2u);
        ASSERT_TRUE(g.listSpawnedObject[1]);
        // Looked up again in each round, as the undo may have put another object in this place of
        // the list.
        const Transform& flower = g.listSpawnedObject[1]->node().transform();
        EXPECT_NEAR(flower.lossyScale().x, flowerScale.x, 1e-4f) << round;
        EXPECT_NEAR(flower.lossyScale().y, flowerScale.y, 1e-4f) << round;
        // The remainder takes out full turns, so equal directions written differently still match:
        // 359.9995 against 0 gives -0.0005, well within the limit.
        EXPECT_NEAR(std::remainder(flower.rotation() - flowerTurn, 360.0f), 0, 1e-3f) << round;
    }
}

TEST(UndoRedo, RandomEditsUndosAndRedosKeepThePairingAndUndoingAllGivesTheStart) {
    // Fixed seeds make a failing run repeatable on the same library; the seed and the operation
    // number appear in the messages.
    for (unsigned seed : {1u, 2u, 3u}) {
        EditorScene s;
        const KindIds ids = CatalogueIds();
        ASSERT_FALSE(ids.flowers.empty() || ids.wrappers.empty() || ids.bows.empty() || ids.pots.empty() ||
                     ids.backgrounds.empty());
        GameController& g = *s.game;
        // May be null if the scene has no gizmo; the mirror case then does nothing and counts as
        // an edit without effect.
        ObjectController* gizmo = g.objectController.Get();
        std::mt19937 rng(seed);
        // The list must not be empty, because size() - 1 would wrap round to a huge number. The
        // check at the start of each run ensures that.
        auto pick = [&](const std::vector<std::string>& list) {
            return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(rng)];
        };
        // Needs at least one object: on an empty stage the range would be 0 to -1, which the
        // distribution does not allow. Callers test any first.
        auto anyObject = [&] {
            return std::uniform_int_distribution<int>(0, static_cast<int>(g.listSpawnedObject.size()) - 1)(rng);
        };
        // The gizmo's gestures and buttons change the stage with the pointer down and end with its release.
        auto gesture = [&](const std::function<void()>& change) {
            // The frame after the press lets the game see the pointer held before the stage
            // changes. The release is only sent here; the Step after the switch runs the frame
            // that ends the gesture and records it.
            Input::Get().PointerDown({540, 1800});
            s.Step();
            change();
            Input::Get().PointerUp({540, 1800});
        };
        const Bouquet start = BouquetEditor::Capture(g);
        ExpectedHistory expected{{}, {}, start};
        for (int op = 0; op < 220; ++op) {
            const int what = std::uniform_int_distribution<int>(0, 11)(rng);
            const std::string where =
                "seed " + std::to_string(seed) + " op " + std::to_string(op) + " kind " + std::to_string(what);
            // Read before the switch, so it describes the stage that the operation is about to
            // change.
            const bool any = !g.listSpawnedObject.empty();
            bool undoRedo = false;
            switch (what) {
                case 0:
                case 1:
                    // The letter follows the operation number and repeats after 26: operation 0
                    // types "a", operation 27 types "b". Being typed does not depend on the random
                    // numbers, so a message can be traced back to its operations.
                    g.AddLetter(std::string(1, char('a' + op % 26)), nullptr, pick(ids.flowers));
                    break;
                case 2:
                    g.AddSpacing();
                    break;
                case 3:
                    g.DeleteLastLetter();
                    break;
                case 4:
                    if (any) g.DeleteLetterByIndex(anyObject());
                    break;
                case 5: {
                    const int kind = std::uniform_int_distribution<int>(0, 2)(rng);
                    // The stage may already have an object of the kind drawn here. Whether it is
                    // then replaced or joined by another is not decided in this test; the captured
                    // bouquet tells the model.
                    if (kind == 0) g.CreateWrapperObject(nullptr, nullptr, nullptr, pick(ids.wrappers));
                    if (kind == 1) g.CreateBowObject(nullptr, pick(ids.bows));
                    if (kind == 2) g.CreatePotObject(nullptr, pick(ids.pots));
                    break;
                }
                case 6:
                    if (any) {
                        Transform& t = g.listSpawnedObject[size_t(anyObject())]->node().transform();
                        gesture([&] {
                            // Each change builds on the present value, so repeated gestures pile
                            // up and small errors in restoring a transform would grow until the
                            // exact comparison fails.
                            t.SetPosition(t.position() + Vec3{0.37f, -0.21f, 0});
                            t.SetRotation(t.rotation() + 13.0f);
                            t.SetLocalScale(t.localScale() * 1.1f);
                        });
                    }
                    break;
                case 7:
                    if (any && gizmo) {
                        // The object is selected before the pointer goes down, so the gesture
                        // itself holds only the mirroring.
                        gizmo->SetObject(g.listSpawnedObject[size_t(anyObject())].Get());
                        gesture([&] { gizmo->FlipObject(); });
                    }
                    break;
                case 8:
                    g.CreateBackgroundObject(nullptr);
                    g.nameBG = pick(ids.backgrounds);
                    break;
                case 9:
                case 10:
                    undoRedo = true;
                    g.Undo();
                    expected.Undo();
                    break;
                case 11:
                    undoRedo = true;
                    g.Redo();
                    expected.Redo();
                    break;
            }
            s.Step();
            const Bouquet now = BouquetEditor::Capture(g);
            // After an undo or redo the model has already moved by itself. Passing the result to
            // Edited as well would take a wrong undo for a new edit, and the comparison below
            // could no longer fail.
            if (!undoRedo) expected.Edited(now);
            ASSERT_EQ(now, expected.current) << where;
            // The game's buttons must agree with the model after every operation, including those
            // that changed nothing.
            ASSERT_EQ(g.CanUndo(), !expected.past.empty()) << where;
            ASSERT_EQ(g.CanRedo(), !expected.future.empty()) << where;
            ExpectViewsFollow(s, where);
            // The checks in ExpectViewsFollow do not end the test by themselves. Stopping here
            // keeps the first bad operation as the one reported, instead of a long tail of
            // failures that follow from it.
            if (HasFailure()) return;
        }
        // The model keeps its steps without a limit, so undoing all the way to the start is only a
        // fair demand while the run fits into kMaxSteps.
        ASSERT_LE(expected.past.size(), EditHistory::kMaxSteps);
        while (g.CanUndo()) {
            g.Undo();
            s.Step();
        }
        EXPECT_EQ(BouquetEditor::Capture(g), start) << "seed " << seed;
        ExpectViewsFollow(s, "undone all");
    }
}

// The flower-set key is a step of its own: undo brings back the other set's
// keys and the stage flowers of that set (their pictures and ids), redo the
// switch again; a stored draft brings its set back.
TEST(UndoRedo, TheFlowerSetSwitchIsOneStepOfItsOwn) {
    // Pictures are compared by sprite name below, so the scene needs a drawing device; where there
    // is none the test is skipped.
    EditorScene s({.withDevice = true});
    if (!s.render) GTEST_SKIP() << "no headless drawing device";
    GameController& g = *s.game;
    // All that a set switch must change together: the set number, the ids and pictures on the
    // stage, the first key's flower and the label. Comparing them as one value catches a switch or
    // undo that brings back only some of them.
    struct Shown {
        int set;
        std::vector<std::string> ids, pictures;
        std::string keyQ, label;
        bool operator==(const Shown&) const = default;
    };
    auto shown = [&] {
        Shown out;
        out.set = static_cast<int>(FlowerSetSwitch::CurrentFlowerSet());
        for (const auto& o : g.listSpawnedObject) {
            out.ids.push_back(o->catalogueId);
            const auto& sprite = o->SpriteRenderer()->sprite;
            const std::string name = sprite ? sprite->name() : "";
            // Keeps the part after the last slash, so only the picture's own name counts. A name
            // without a slash stays whole, because find_last_of then gives npos and npos + 1 is 0.
            out.pictures.push_back(name.substr(name.find_last_of('/') + 1));
        }
        out.keyQ = s.Keyboard()->listKeyBtn.front()->objectData->ID();
        out.label = s.FindShown("KeyFlowerSet")->GetComponent<FlowerSetSwitch>()->flowerSetText->text();
        return out;
    };
    s.TapShown("KeyButton_H");
    const size_t typed = g.history.UndoSteps();
    s.TapShown("KeyFlowerSet");
    EXPECT_EQ(g.history.UndoSteps(), typed + 1) << "the switch is one step";
    s.TapShown("KeyButton_J");
    EXPECT_EQ(g.history.UndoSteps(), typed + 2);

    // The three states in the order the taps made them: "h" in set 1, the same flower after the
    // switch to set 2, and "j" typed on top. The flower already on the stage changes its id and
    // picture with the set.
    const Shown set1H{1, {"Flower_1_H"}, {"Flower_1_H"}, "Flower_1_Q", "1"};
    const Shown set2H{2, {"Flower_2_H"}, {"Flower_2_H"}, "Flower_2_Q", "2"};
    const Shown set2HJ{2, {"Flower_2_H", "Flower_2_J"}, {"Flower_2_H", "Flower_2_J"}, "Flower_2_Q", "2"};
    EXPECT_EQ(shown(), set2HJ);
    EXPECT_EQ(BouquetEditor::Capture(g).flowerSet, 2);
    struct Move {
        bool undo;
        Shown after;
    };
    // From the last state: two undos reach set 1, a redo and an undo cross the switch again in
    // both directions, and two redos end where the moves began.
    const Move moves[] = {{true, set2H}, {true, set1H}, {false, set2H}, {true, set1H}, {false, set2H}, {false, set2HJ}};
    int n = 0;
    for (const Move& m : moves) {
        m.undo ? g.Undo() : g.Redo();
        s.Step();
        EXPECT_EQ(shown(), m.after) << "move " << n++;
        // The message depends only on the letters: crossing the switch leaves "h" as it is, and
        // only the step that adds or removes the second flower changes the text.
        EXPECT_EQ(s.Message(), m.after.ids.size() == 2 ? "hj" : "h");
    }
}

TEST(Draft, ARestoredDraftBringsItsFlowerSet) {
    // Declared outside the block so that it outlives the first scene, which is gone before the
    // second one is built from its draft.
    Bouquet ofSet2;
    {
        EditorScene s({.withDevice = true});
        if (!s.render) GTEST_SKIP() << "no headless drawing device";
        s.TapShown("KeyButton_H");
        s.TapShown("KeyFlowerSet");
        ofSet2 = BouquetEditor::Capture(*s.game);
        ASSERT_EQ(ofSet2.flowerSet, 2);
        // The flower was typed before the switch, so its set 2 id shows that the draft holds the
        // stage as switched and not just the set number.
        ASSERT_EQ(ofSet2.objects.back().id, "Flower_2_H");
    }
    EditorScene::Options o;
    o.withDevice = true;
    // The draft has to be among the options because the editor reads it while the scene is being
    // built.
    o.draft = ofSet2.ToJson();
    EditorScene s(o);
    EXPECT_EQ(FlowerSetSwitch::CurrentFlowerSet(), LevelTheme::Theme2);
    EXPECT_EQ(s.Keyboard()->listKeyBtn.front()->objectData->ID(), "Flower_2_Q");
    EXPECT_EQ(BouquetEditor::Capture(*s.game), ofSet2);
}

TEST(Draft, TheBouquetInProgressIsWrittenAtMostOnceASecondAndAtPause) {
    EditorScene s;
    const KindIds ids = CatalogueIds();
    GameController& g = *s.game;
    const auto draft = s.data.path() / DraftStore::kFileName;
    // Reads the file anew at each call and gives an empty result when the text is not a bouquet,
    // so it must be checked before the first use.
    auto stored = [&] { return Bouquet::FromJson(gametest::ReadText(draft)); };
    g.AddLetter("a", nullptr, ids.flowers[0]);
    s.Step();
    ASSERT_TRUE(stored()) << "the first change after a quiet second is written at once";
    EXPECT_EQ(*stored(), BouquetEditor::Capture(g));
    // A copy to compare with later, when the file itself may have changed.
    const Bouquet first = *stored();

    g.AddLetter("b", nullptr, ids.flowers[1]);
    s.Step();
    EXPECT_EQ(*stored(), first) << "within the second: not yet";
    // Runs frames until the file holds another bouquet, 120 at most, so a write that never comes
    // fails here instead of hanging. Testing stored() first keeps the comparison from reading an
    // empty result.
    ASSERT_TRUE(s.engine->StepUntil([&] { return stored() && *stored() != first; }, 120));
    EXPECT_EQ(*stored(), BouquetEditor::Capture(g));
    EXPECT_GE(s.engine->clock().unscaledTime(), 1.0f);

    g.AddLetter("c", nullptr, ids.flowers[2]);
    s.Step();
    // Shows that the third letter is still pending; otherwise the check after the pause would
    // prove nothing about the pause.
    EXPECT_NE(*stored(), BouquetEditor::Capture(g));
    g.OnAppPause(true);
    EXPECT_EQ(*stored(), BouquetEditor::Capture(g)) << "a pause writes what is pending at once";

    DraftStore::Clear();
    EXPECT_FALSE(DraftStore::Load()) << "Next and a finished save leave no draft";
}

// Done writes the bouquet; a finished save then clears it. Nothing the editor
// still holds (a change within the last second, the once-a-second timer, the
// pause and quit writes) brings it back into the file afterwards.
TEST(Draft, ADraftClearedAfterDoneStaysClearedThroughTheTimerPauseAndQuit) {
    EditorScene s;
    const KindIds ids = CatalogueIds();
    GameController& g = *s.game;
    const auto draft = s.data.path() / DraftStore::kFileName;
    // The first letter is written at once and starts the waiting second, so the next one is still
    // unwritten when Done comes.
    g.AddLetter("a", nullptr, ids.flowers[0]);
    s.Step();
    g.AddLetter("b", nullptr, ids.flowers[1]);
    s.Step();  // within the second: pending
    g.FinishEditing();
    // Waits for the writes handed over so far, so that the file read next holds what Done wrote.
    s.engine->FlushWrites();
    ASSERT_TRUE(Bouquet::FromJson(gametest::ReadText(draft))) << "Done writes what is pending";
    EXPECT_EQ(*Bouquet::FromJson(gametest::ReadText(draft)), BouquetEditor::Capture(g));

    DraftStore::Clear();
    // Longer than the one-second interval, so a timer still holding the bouquet would have had its
    // chance to write.
    s.StepSeconds(2.5f);
    g.OnAppPause(true);
    g.OnAppPause(false);
    s.Step();
    g.OnAppQuit();
    // Flushed once more before the file is read, so that a write started by the pause or the quit
    // could not slip in after the check.
    s.engine->FlushWrites();
    EXPECT_EQ(gametest::ReadText(draft), "") << "the cleared draft is not written again";
}

TEST(Draft, TheNextStartRestoresTheDraftAndADamagedOneIsKeptAside) {
    Bouquet made;
    {
        EditorScene s;
        MakeSomething(s, CatalogueIds());
        made = BouquetEditor::Capture(*s.game);
        // Quitting writes the draft at once, so no frames have to run before the file is compared.
        s.game->OnAppQuit();
        ASSERT_EQ(*Bouquet::FromJson(gametest::ReadText(s.data.path() / DraftStore::kFileName)), made);
    }
    {
        EditorScene::Options o;
        o.draft = made.ToJson();
        EditorScene s(o);
        EXPECT_EQ(BouquetEditor::Capture(*s.game), made);
        ExpectViewsFollow(s, "restored");
        EXPECT_FALSE(s.game->CanUndo()) << "the restored bouquet is where undo starts";
    }
    struct Case {
        const char* name;
        std::string text;
    };
    // Takes away the entry of the last flower. The text made from it is complete, unlike the one
    // cut after 40 characters, so only the pairing check can reject it.
    Bouquet unpaired = made;
    unpaired.entries.pop_back();
    std::string unpairedText = unpaired.ToJson();
    const Case damaged[] = {
        {"cut short", made.ToJson().substr(0, 40)},
        {"not JSON", "\x01\x02garbage"},
        {"broken pairing", unpairedText},
    };
    for (const Case& c : damaged) {
        EditorScene::Options o;
        o.draft = c.text;
        // Made before the scene, since the draft is read and the message logged while the scene is
        // being built.
        ScopedLogCapture log;
        EditorScene s(o);
        EXPECT_TRUE(s.game->listSpawnedObject.empty()) << c.name << ": the editor starts fresh";
        // The rejected text must be kept character for character, so that nothing of the damaged
        // draft is lost when the editor starts fresh.
        EXPECT_EQ(gametest::ReadText(s.data.path() / "draft.json.damaged"), c.text) << c.name;
        bool said = false;
        // rfind with position 0 only tries the start of the line, so this asks whether some line
        // begins with the message; what follows in the line may vary.
        for (const auto& line : log.ring().Lines())
            said |= line.text.rfind("[DRAFT] The draft is damaged; the editor starts fresh", 0) == 0;
        EXPECT_TRUE(said) << c.name;
    }
}

// Bring to front and send to back on the live editor: the selected flower
// draws in front of (behind) the other flowers, never in front of the
// wrapper's cone nor behind its back flap; each is one undo step, and a new
// flower still comes in front.
TEST(UndoRedo, RestackingTheSelectedObjectIsOneStepWithinItsLayer) {
    EditorScene s;
    const KindIds ids = CatalogueIds();
    GameController& g = *s.game;
    // Registers a gizmo with the controller before the first object is made, so it is in place for
    // the selections that follow.
    Node* gizmoNode = Node::Create("ObjectController");
    g.objectController = gizmoNode->AddComponent<ObjectController>();
    g.CreateWrapperObject(nullptr, nullptr, nullptr, ids.wrappers.at(0));
    // The wrapper is object 0, so the three flowers are objects 1, 2 and 3. They share one
    // catalogue entry, which leaves their drawing order as the difference that counts here.
    for (const char* letter : {"a", "b", "c"}) g.AddLetter(letter, nullptr, ids.flowers.at(0));
    s.Step();
    auto order = [&](int i) { return g.listSpawnedObject[size_t(i)]->SpriteRenderer()->sortingOrder; };
    // Sorts the flowers' list positions by drawing order, rearmost first: {2, 3, 1} means that
    // object 1 is in front. The objects keep their places in the list; only their orders change.
    auto flowersBackToFront = [&] {
        std::vector<int> flowers{1, 2, 3};
        std::sort(flowers.begin(), flowers.end(), [&](int a, int b) { return order(a) < order(b); });
        return flowers;
    };
    ASSERT_EQ(flowersBackToFront(), (std::vector<int>{1, 2, 3}));
    const int wrapperOrder = order(0);
    const std::string wrapperLayer = g.listSpawnedObject[0]->SpriteRenderer()->sortingLayerName;
    EXPECT_EQ(g.SelectedIndex(), 3) << "the newest object is selected";
    // The newest flower is already in front of the others, so there is nothing to do and the move
    // must not be offered.
    EXPECT_FALSE(g.CanRestackSelected(Bouquet::Stack::ToFront));

    const size_t steps = g.history.UndoSteps();
    g.SetFocusObject(1);
    ASSERT_TRUE(g.CanRestackSelected(Bouquet::Stack::ToFront));
    g.RestackSelected(Bouquet::Stack::ToFront);
    s.Step();
    EXPECT_EQ(flowersBackToFront(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(g.history.UndoSteps(), steps + 1);
    g.SetFocusObject(3);
    // From {2, 3, 1}, sending object 3 to the back gives {3, 2, 1}; objects 2 and 1 keep their
    // order to each other.
    g.RestackSelected(Bouquet::Stack::ToBack);
    s.Step();
    EXPECT_EQ(flowersBackToFront(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(g.history.UndoSteps(), steps + 2);
    // The wrapper keeps its layer and order; the flowers stay above its back flap (order 0).
    EXPECT_EQ(order(0), wrapperOrder);
    EXPECT_EQ(g.listSpawnedObject[0]->SpriteRenderer()->sortingLayerName, wrapperLayer);
    for (int i = 1; i <= 3; ++i) EXPECT_GT(order(i), 0);
    // The wrapper alone on its layer: nothing to do either way.
    g.SetFocusObject(0);
    EXPECT_FALSE(g.CanRestackSelected(Bouquet::Stack::ToFront));
    EXPECT_FALSE(g.CanRestackSelected(Bouquet::Stack::ToBack));

    g.AddLetter("d", nullptr, ids.flowers.at(0));
    s.Step();
    EXPECT_GT(order(4), std::max({order(1), order(2), order(3)})) << "a new flower comes in front";
    // The first undo takes away the new flower and the second the send to back, which leaves only
    // the first restack in effect.
    g.Undo();
    g.Undo();
    s.Step();
    EXPECT_EQ(flowersBackToFront(), (std::vector<int>{2, 3, 1}));
    // Undoes the remaining restack and so returns to the order of typing; the redo after it must
    // bring back exactly that one move.
    g.Undo();
    s.Step();
    EXPECT_EQ(flowersBackToFront(), (std::vector<int>{1, 2, 3}));
    g.Redo();
    s.Step();
    EXPECT_EQ(flowersBackToFront(), (std::vector<int>{2, 3, 1}));
    ExpectViewsFollow(s, "after the restacks");
}

// Random runs of typing, picks, selections, restacks and flower-set switches,
// with undos and redos: every step is kept exactly, the pairing holds, the
// drawing orders on each layer stay distinct, and undoing all gives the start.
TEST(UndoRedo, RandomRestacksAndFlowerSetSwitchesUndoExactly) {
    for (unsigned seed : {11u, 12u}) {
        EditorScene s;
        const KindIds ids = CatalogueIds();
        GameController& g = *s.game;
        // Restacking works on the selected object, so the gizmo is registered before the run
        // begins, as in the test above.
        g.objectController = Node::Create("ObjectController")->AddComponent<ObjectController>();
        auto* setSwitch = s.FindShown("KeyFlowerSet")->GetComponent<FlowerSetSwitch>();
        std::mt19937 rng(seed);
        // Gives a number from 0 to n - 1; n must be at least 1, since 0 - 1 would wrap round.
        // Example: below(8) chooses one of the cases 0 to 7.
        auto below = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
        const Bouquet start = BouquetEditor::Capture(g);
        ExpectedHistory expected{{}, {}, start};
        for (int op = 0; op < 150; ++op) {
            const size_t what = below(8);
            const std::string where = "seed " + std::to_string(seed) + " op " + std::to_string(op);
            bool undoRedo = false;
            switch (what) {
                case 0:
                case 1:
                    g.AddLetter(std::string(1, char('a' + op % 26)), nullptr, ids.flowers[below(ids.flowers.size())]);
                    break;
                case 2:
                    if (below(2))
                        g.CreatePotObject(nullptr, ids.pots[below(ids.pots.size())]);
                    else
                        g.CreateWrapperObject(nullptr, nullptr, nullptr, ids.wrappers[below(ids.wrappers.size())]);
                    break;
                case 3:
                case 4:
                    if (!g.listSpawnedObject.empty()) {
                        // Selects and restacks without asking whether a move is possible. If the
                        // object is already at that end, the bouquet stays equal and the model
                        // counts no step, so the game must not count one either.
                        g.SetFocusObject(static_cast<int>(below(g.listSpawnedObject.size())));
                        g.RestackSelected(below(2) ? Bouquet::Stack::ToFront : Bouquet::Stack::ToBack);
                    }
                    break;
                case 5:
                    // Calls the switch directly instead of tapping its key, so each toggle is one
                    // edit within the frame that follows.
                    setSwitch->Toggle();
                    break;
                case 6:
                    undoRedo = true;
                    g.Undo();
                    expected.Undo();
                    break;
                case 7:
                    undoRedo = true;
                    g.Redo();
                    expected.Redo();
                    break;
            }
            s.Step();
            const Bouquet now = BouquetEditor::Capture(g);
            if (!undoRedo) expected.Edited(now);
            ASSERT_EQ(now, expected.current) << where;
            ASSERT_EQ(now.Check(), "") << where;
            // Two objects on one layer with the same order would have no defined front and back.
            // Each pair of layer and order may therefore occur once; the same order on another
            // layer is fine.
            std::set<std::pair<std::string, int>> orders;
            for (const BouquetObject& o : now.objects)
                ASSERT_TRUE(orders.insert({o.layer, o.order}).second) << where << ": two objects share an order";
            ExpectViewsFollow(s, where);
            if (HasFailure()) return;
        }
        // CanUndo is the only stop, so this also shows that the history runs out exactly at the
        // first bouquet and not before it.
        while (g.CanUndo()) {
            g.Undo();
            s.Step();
        }
        EXPECT_EQ(BouquetEditor::Capture(g), start) << "seed " << seed;
    }
}
