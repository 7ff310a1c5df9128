/*
 * Sets the box height each late frame: text 200 high with padding 48 gives 248, while 50 gives the
 * minimum 150.
 */
#include "game/editor/TextBoxFit.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void TextBoxFit::OnLateFrame() {
    if (!box || !label) return;
    const float textHeight = label->text().empty() ? 0 : label->renderedSize().y;
    const float height = std::max(minHeight, textHeight + padding);
    const vel::Vec2 size = box->sizeDelta();
    if (size.y != height) box->SetSizeDelta({size.x, height});
}
