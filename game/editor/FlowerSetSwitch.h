#pragma once
// FlowerSetSwitch: the flower-set key of the keyboard's bottom row. The game
// has two flower sets (Theme1 and Theme2); the key shows the set in use ("1"
// or "2") and a tap swaps to the other one.
//
// - Toggle(): SetFlowerSet of the other set.
// - SetFlowerSet(theme): stores it as the level's theme (LevelManager; one is
//   made when the scene has none), refills the keyboard's keys from the new
//   set, turns every flower already on the stage into the flower of the same
//   key in the new set (position, turn, size, mirroring and drawing order
//   kept) and gives its strip tab the new picture, then updates its number and colour.
//   A stage flower whose picture is not of the old set is left as it is.
//   A change of set is one undo step of its own: the bouquet controller
//   records the edits before it, then the switch.
// - UseFlowerSet(theme) (static): the level's theme, the keys and the
//   switch's number and colour only, the stage left alone — for undo, redo
//   and a restored draft, which make the stage flowers themselves.
// - CurrentFlowerSet(): the level's theme, Theme1 without a LevelManager.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelTheme.h"

class FlowerSetSwitch : public vel::Component {
  public:
    vel::Ref<vel::ui::Text> flowerSetText;   // "1" or "2"
    vel::Ref<vel::ui::Image> flowerSetIcon;  // tinted with the set's colour

    static LevelTheme CurrentFlowerSet();
    void Toggle();
    void SetFlowerSet(LevelTheme theme);
    static void UseFlowerSet(LevelTheme theme);
    void ShowFlowerSet();

    void OnFirstFrame() override { ShowFlowerSet(); }
};
