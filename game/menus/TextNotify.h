#pragma once
// TextNotify: the one-line notice that shows in the middle of the screen,
// floats up and disappears ("Saved Successfully", "Failed to save texture").
// A long-lived Singleton on its own overlay canvas.
//
// Show(text[, color]): the notice goes back to its start (anchored position
// (0, 0)), shows, takes the text (and the colour; the one-argument form uses
// the colour the text had when the notice was made), stops a float under way
// and floats its local height up to `hightMore` in `timeDisapear` seconds
// (default easing), fading out over the last part; then it hides. A second
// notice replaces the first and restarts from the start.
// Each notice is also logged ("TextNotify - Show: " + the text).
// The notice starts hidden. It never takes the pointer.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "game/core/Singleton.h"

namespace vel::ui {
class Text;
class RectTransform;
}  // namespace vel::ui

class TextNotify : public Singleton<TextNotify> {
  public:
    static constexpr const char* ADS_FAIL = "Ads appear error";

    vel::Ref<vel::ui::Text> txt_Notify;      // the notice's text
    vel::Ref<vel::ui::RectTransform> panel;  // what floats (the pill behind the text); none: the text itself
    float hightMore = 200;                   // local height floated up to
    float timeDisapear = 1;                  // seconds of the float
    vel::Tween tween;                        // the float under way

    void Show(const std::string& text);
    void Show(const std::string& text, vel::Color color);
    void ShowDemo() { Show("Show Demo"); }

    bool IsShowing() const;

    void OnAwake() override;
    void OnFirstFrame() override;

  private:
    vel::ui::RectTransform* Moving() const;
    void Float();
    vel::Color defaultColor_ = vel::Color::White();
};
