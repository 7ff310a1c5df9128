#pragma once
// TextBoxFit: lets the message box grow with its text — the box's height is
// the label's wrapped text height plus `padding`, never below `minHeight`
// (canvas units). Follows the label one frame late (the label measures its
// text when it is drawn).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vel::ui {
class RectTransform;
class Text;
}  // namespace vel::ui

class TextBoxFit : public vel::Component {
  public:
    vel::Ref<vel::ui::RectTransform> box;
    vel::Ref<vel::ui::Text> label;
    float minHeight = 150;
    float padding = 48;

    void OnLateFrame() override;
};
