#pragma once
// GameTabGroup: the row of editor tabs, one per kind of object (ObjectKinds).
// Exactly one tab is focused, and its panel is the only one shown in the
// panel holder.
//
// - Created: each tab of `tabs` gets its focus listener (OpenPanel of its
//   kind: a kind on the keys opens the keyboard, any other the picture grid
//   filtered to that type) and the click listener OnTabClick.
// - First frame (TurnOnFirstTab): every child tab is unfocused, the first
//   child's tab is focused (opening its panel), then the walk-through's
//   first game step is checked when a TutorialManager exists.
// - OnTabClick(tab): unfocuses the other child tabs and focuses the pressed
//   one; pressing the focused tab again opens nothing.
// - Opening a panel: push it through the scene's FrameManager (shown at
//   once), set its filter (keyboard: Flower, own theme only, the level's
//   theme — Theme1 without a LevelManager; grid: the tab's type, every
//   theme, None), move it under frameHolderTrans stretched over it
//   (ResetTransformFrame), then EnableFrameFocus: every panel the tabs have
//   shown is hidden and this one shown again (or recorded, the first time).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/editor/GameTab.h"
#include "game/core/LevelTheme.h"
#include "game/core/ObjectType.h"
#include "game/ui/FrameBase.h"

class GameTabGroup : public vel::Component {
  public:
    struct KindTab {
        ObjectType kind;
        vel::Ref<GameTab> tab;
    };
    std::vector<KindTab> tabs;  // set when the scene is authored
    vel::Ref<vel::Node> frameHolderTrans;
    std::vector<vel::Ref<FrameBase>> listTabFrame;  // the panels the tabs have shown
    vel::Ref<GameTab> currentGameTab;

    void SetupActionTab();
    void TurnOnFirstTab();
    void OnTabClick(GameTab* gameTab);
    // Opens the panel of `kind` (as its tab's focus does).
    void OpenPanel(ObjectType kind);
    // The tab of `kind`, or null.
    GameTab* TabOf(ObjectType kind) const;
    void ResetTransformFrame(FrameBase* frame);
    void EnableFrameFocus(FrameBase* frame);

    void OnCreate() override { SetupActionTab(); }
    void OnFirstFrame() override { TurnOnFirstTab(); }

  private:
    void PlaceInHolder(FrameBase* frame);
    static LevelTheme CurrentLevelTheme();
    static void CheckFirstTutorialStep();
};
