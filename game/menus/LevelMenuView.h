#pragma once
// LevelMenuView: one numbered level button of a LevelMenuGroup page. Show
// sets its level number (from 0) and the label's decimal text; the game binds
// no action to btn_OnSelect (the scene that shows the menu may).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vel::ui {
class Button;
class Text;
}  // namespace vel::ui

class LevelMenuView : public vel::Component {
  public:
    vel::Ref<vel::ui::Text> txt_Level;
    vel::Ref<vel::ui::Button> btn_OnSelect;
    int index = 0;

    void Show(int levelIndex);
};
