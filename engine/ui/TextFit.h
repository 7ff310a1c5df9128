#pragma once
// TextFit: keeps its node's Text inside the node's rect. When the wrapped
// lines are taller than the rect, the font steps down (never below
// minFontSize, never above the size the label was given); when the text still
// does not fit at the smallest size, it ends after the last whole word that
// fits, with an ellipsis. For labels filled with text of unknown length, such
// as an ad's own lines.
//
// - Refits only when the text or the rect's size changes (a text it shortened
//   itself is no change); a new text starts again from the given size.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vel::ui {

class Text;

class TextFit : public Component {
  public:
    float minFontSize = 16;

    void OnLateFrame() override;
    // Fits at once (the frame hook calls this).
    void Fit();

  private:
    float givenSize_ = 0;  // the label's own size, read at the first fit
    std::string fitted_;   // the text as this left it
    Vec2 fittedFor_{};     // the rect size it was fitted to
};

}  // namespace vel::ui
