#pragma once
// EditorPanels: the lower half of the "Game" screen — the object strip, the
// five editor tabs and the panel holder — and the templates of the panels
// the tabs show there (the flower keyboard and the picture grid).
//
// The scene calls, under a parent that covers the whole 1080 x 1920
// reference screen (the gameplay canvas or a stretched child of it):
//
//   for (auto* t : EditorPanels::PanelTemplates()) frameManager->lstFrameCollectes.push_back(t);
//   EditorPanels::Built ui = EditorPanels::Build(screen);   // strip, tabs, holder
//   gameController->orderTabGroup = ui.orderTabGroup;      // also set by the strip itself
//
// Build makes, top to bottom (y from the top of the reference screen):
//   "ObjectStrip"       layout.stripTop .. + stripHeight: a horizontal scroll
//                       view whose content "OrderTabGroup" holds one tab per
//                       stage object ("OrderTab", template "UI/OrderTab").
//   "GameTabGroup"      layout.tabsTop .. + tabsHeight: one tab per kind of
//                       object, in ObjectKinds order: "flowerTab",
//                       "wrapperTab", "bowTab", "potTab", "backgroundTab"
//                       (flower first: it opens at start).
//   "frameHolderTrans"  layout.holderTop .. + holderHeight: the panel holder
//                       (BottomLayoutController); the tabs move their panel
//                       here, stretched over it.
// The panel templates, "UI/KeyboardTabFrame" and "UI/GridTabFrame", build
// "KeyboardTabFrame" (with its KeyboardController, pages "smallAlphaRow1" ...
// "splChars2", keys "KeyButton_{code}", fixed keys "KeySpace", "KeyEnter",
// "KeyDelete", "KeyShift", "KeyUnshift", "KeyMoreSymbols", "KeyNumbers" and
// the page keys "actionNumbers", "actionSmallLetters",
// "actionCapitalLetters") and "GridTabFrame" (its grid "itemGroup" of cells
// "Item", template "UI/GridItem").
// Every node is on the layer "UI", so touches on it never reach the stage.
// Pictures and sounds come from the generated assets; without a drawing
// device (tests) images keep their plain colours.

#include <vector>

#include "engine/core/Template.h"

namespace vel {
class Node;
}
class GameTabGroup;
class OrderTabGroup;
class BottomLayoutController;

namespace EditorPanels {

// Where the three bands sit, in reference pixels from the top of the 1920-high
// reference screen. The bands keep their distance from the bottom edge: on a
// taller screen the space above them (the stage) grows.
struct Layout {
    float stripTop = 1160, stripHeight = 110;
    float tabsTop = 1270, tabsHeight = 120;
    float holderTop = 1390, holderHeight = 360;
};

struct Built {
    OrderTabGroup* orderTabGroup = nullptr;
    GameTabGroup* gameTabGroup = nullptr;
    BottomLayoutController* holder = nullptr;
    vel::Node* frameHolderTrans = nullptr;
};

// Registers every template of this file (idempotent) and returns the two
// panel templates, for the scene's FrameManager::lstFrameCollectes.
std::vector<const vel::Template*> PanelTemplates();

// The three bands under `parent` (see the header comment).
Built Build(vel::Node* parent, const Layout& layout = {});

// The bands one by one, for scenes that place them differently.
OrderTabGroup* BuildObjectStrip(vel::Node* parent, float top, float height);
BottomLayoutController* BuildPanelHolder(vel::Node* parent, float top, float height);
GameTabGroup* BuildEditorTabs(vel::Node* parent, vel::Node* frameHolder, float top, float height);

}  // namespace EditorPanels
