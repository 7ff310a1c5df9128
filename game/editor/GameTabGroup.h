#pragma once
// GameTabGroup: the row of five editor tabs. Exactly one tab is focused, and
// its panel is the only one shown in the panel holder.
//
// - Created: each tab gets its focus listener (flower: the keyboard;
//   wrapper, bow, pot, background: the picture grid filtered to that type)
//   and the click listener OnTabClick.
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
    vel::Ref<GameTab> flowerTab, wrapperTab, bowTab, potTab, backgroundTab;
    vel::Ref<vel::Node> frameHolderTrans;
    std::vector<vel::Ref<FrameBase>> listTabFrame;  // the panels the tabs have shown
    vel::Ref<GameTab> currentGameTab;

    void SetupActionTab();
    void TurnOnFirstTab();
    void OnTabClick(GameTab* gameTab);
    void OnFlowerTab();
    void OnWrapperTab();
    void OnBowTab();
    void OnPotTab();
    void OnBackgroundTab();
    void ResetTransformFrame(FrameBase* frame);
    void EnableFrameFocus(FrameBase* frame);

    void OnCreate() override { SetupActionTab(); }
    void OnFirstFrame() override { TurnOnFirstTab(); }

  private:
    void OpenGrid(ObjectType type);
    void PlaceInHolder(FrameBase* frame);
    static LevelTheme CurrentLevelTheme();
    static void CheckFirstTutorialStep();
};
