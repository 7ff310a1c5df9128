/*
 * Keeps the number it is given and writes it on the label unchanged.
 */
#include "game/menus/LevelMenuView.h"

#include <string>

#include "engine/ui/Text.h"

void LevelMenuView::Show(int levelIndex) {
    index = levelIndex;
    if (vel::ui::Text* label = txt_Level.Get()) label->SetText(std::to_string(levelIndex));
}
