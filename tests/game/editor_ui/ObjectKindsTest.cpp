// The table of object kinds drives the editor: every ObjectType has its row,
// its tab opens the row's panel, its create call puts an object of the kind
// where the row says (node name, drawing layer, parent, message entry), and
// a stored bouquet and the catalogue know the kinds by the row's name and
// value only.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "EditorUiTestSupport.h"
#include "engine/render/SortingLayers.h"
#include "game/bouquet/Bouquet.h"
#include "game/editor/BouquetEditor.h"
#include "game/editor/EditorCatalogue.h"
#include "game/editor/GridTabFrame.h"
#include "game/editor/KeyboardTabFrame.h"
#include "game/core/ObjectKinds.h"
#include "game/editor/KindCreation.h"

using namespace vel;
using editorui::EditorScene;

namespace {

// Gives the create test one real catalogue entry of the kind, taken from the end of its list.
// Kinds with wrapperList set are read from the wrapper list, the others from the object list
// filtered by type. With no catalogue or an empty list the result is null, which the caller must
// check before using it.
std::shared_ptr<ObjectData> FirstEntry(const ObjectKind& kind) {
    auto catalogue = EditorCatalogue();
    if (!catalogue) return nullptr;
    if (kind.wrapperList) {
        const auto wrappers = catalogue->GetListWrapperData();
        return wrappers.empty() ? nullptr : wrappers.back();
    }
    const auto entries = catalogue->GetListObjectData(kind.type, true, LevelTheme::None);
    return entries.empty() ? nullptr : entries.back();
}

}  // namespace

TEST(ObjectKinds, EveryTypeHasOneRowAndItsNamesAreItsOwn) {
    std::set<std::string> names, tabs, options;
    // Counts the rows and so ends as the first number past the table: with rows 0 to 4 it is 5,
    // which the check of unknown numbers below uses again.
    int value = 0;
    for (const ObjectKind& k : ObjectKinds::All()) {
        EXPECT_EQ(static_cast<int>(k.type), value++) << k.name << ": rows in ObjectType order";
        // Compares addresses, not contents: Of must hand out the very row that All() walks over,
        // not an equal copy.
        EXPECT_EQ(&ObjectKinds::Of(k.type), &k);
        EXPECT_EQ(ObjectKinds::Named(k.name), k.type);
        EXPECT_EQ(ObjectKinds::FromInt(static_cast<int>(k.type)), k.type);
        EXPECT_TRUE(names.insert(k.name).second) << k.name;
        EXPECT_TRUE(tabs.insert(k.tab).second) << k.tab;
        // A row may have an empty render option, and several rows may share that; only options
        // with text must differ from each other.
        if (*k.renderOption) {
            EXPECT_TRUE(options.insert(k.renderOption).second) << k.renderOption;
        }
        EXPECT_NE(KindCreation::Of(k.type), nullptr) << k.name;
    }
    for (int unknown : {-1, value, 1000}) EXPECT_FALSE(ObjectKinds::FromInt(unknown)) << unknown;
    EXPECT_FALSE(ObjectKinds::Named("vase"));
    EXPECT_FALSE(ObjectKinds::Named(""));
}

TEST(ObjectKinds, EachTabOpensItsKindsPanel) {
    EditorScene s;
    for (const ObjectKind& k : ObjectKinds::All()) {
        SCOPED_TRACE(k.name);
        Node* tab = s.Find(k.tab);
        ASSERT_NE(tab, nullptr);
        s.Tap(tab);
        // A kind with Key cells is shown on the keyboard, so the grid checks below do not apply to
        // it and the loop goes on to the next row.
        if (k.cell == ObjectKind::Cell::Key) {
            KeyboardTabFrame* keyboard = s.Keyboard();
            ASSERT_NE(keyboard, nullptr);
            EXPECT_TRUE(keyboard->node().activeInHierarchy());
            EXPECT_EQ(keyboard->objectType, k.type);
            continue;
        }
        auto* grid = s.frames->GetFrame<GridTabFrame>();
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->node().activeInHierarchy());
        // Later rows find the grid already opened for an earlier one, so the type check shows that
        // this tap switched it to the new kind.
        EXPECT_EQ(grid->objectType, k.type);
        const bool tall = k.cell == ObjectKind::Cell::Tall;
        EXPECT_EQ(grid->gridLayoutGroup->cellSize(), tall ? grid->tallCellSize : grid->squareCellSize);
        // The grid keeps wrapper entries and object entries in two lists; the row tells which of
        // them this kind fills.
        const size_t shown = k.wrapperList ? grid->listWrapperData.size() : grid->listObjectData.size();
        EXPECT_GT(shown, 0u) << "the grid shows the kind's entries";
    }
}

TEST(ObjectKinds, TheCreateCallPutsTheObjectWhereItsRowSays) {
    EditorScene s;
    GameController& g = *s.game;
    g.CreateWrapperObject(nullptr, nullptr, nullptr, "Wrapper_0");  // the spawn point hangs under a wrapper
    s.Step();
    for (const ObjectKind& k : ObjectKinds::All()) {
        SCOPED_TRACE(k.name);
        const std::shared_ptr<ObjectData> entry = FirstEntry(k);
        ASSERT_NE(entry, nullptr);
        const size_t objects = g.listSpawnedObject.size();
        const size_t entries = g.listTextInput.size();
        // Must be read before the create call, because afterwards an object of the kind is there
        // in either case.
        const bool had = std::any_of(g.listSpawnedObject.begin(), g.listSpawnedObject.end(),
                                     [&](const auto& o) { return o->kind == k.type; });
        KindCreation::Of(k.type)(g, entry.get(), entry->ID(), "q");
        s.Step();
        EXPECT_GE(SortingLayers::Find(k.layer), 0) << "the layer is registered";
        // A background is held in currentBackgroundObj and not in the stage list, so it gets
        // checks of its own and skips those below.
        if (k.count == ObjectKind::Count::Backdrop) {
            ASSERT_NE(g.currentBackgroundObj.Get(), nullptr);
            EXPECT_EQ(g.currentBackgroundObj->name(), k.stageName);
            EXPECT_EQ(g.currentBackgroundObj->GetComponent<SpriteRenderer>()->sortingLayerName, k.layer);
            EXPECT_EQ(g.nameBG, entry->ID());
            EXPECT_EQ(g.listSpawnedObject.size(), objects) << "a background is no stage object";
            continue;
        }
        // A kind of which a bouquet has one replaces the one there was: the count stays.
        const bool replaced = k.count == ObjectKind::Count::One && had;
        // Example: the wrapper made at the start means had is true for the wrapper row. If that
        // row says One, a list of length 1 stays at 1; otherwise it grows to 2.
        ASSERT_EQ(g.listSpawnedObject.size(), replaced ? objects : objects + 1);
        // The new object is at the end of the list even when it replaced an earlier one of its
        // kind.
        ObjectBase* made = g.listSpawnedObject.back().Get();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->kind, k.type);
        EXPECT_EQ(made->catalogueId, entry->ID());
        EXPECT_EQ(made->node().name(), k.stageName);
        EXPECT_EQ(made->SpriteRenderer()->sortingLayerName, k.layer);
        vel::Node* parent = k.parent == ObjectKind::Parent::Holder ? g.holderTrans.Get() : g.spawnPos.Get();
        EXPECT_EQ(made->node().parent(), parent);
        if (k.parent == ObjectKind::Parent::Holder) {
            EXPECT_EQ(g.spawnPos->parent(), &made->node()) << "the spawn point hangs under it";
        }
        if (k.count == ObjectKind::Count::Lettered) {
            // Its character is the caller's (the key's AddLetter adds both).
            EXPECT_EQ(g.listTextInput.size(), entries);
            // Adds the missing character by hand, so that entries and objects pair up again before
            // the bouquet is captured and checked below. Without it this row and those after it
            // would fail Check.
            g.listTextInput.push_back("q");
        } else {
            EXPECT_EQ(g.listTextInput.back(), "");
            EXPECT_EQ(g.listTextInput.size(), replaced ? entries : entries + 1);
        }
        const Bouquet b = BouquetEditor::Capture(g);
        EXPECT_EQ(b.Check(), "");
        // The search text has no space after the colon, so it relies on ToJson writing compact
        // JSON.
        EXPECT_NE(b.ToJson().find(std::string("\"kind\":\"") + k.name + "\""), std::string::npos);
    }
}
