#pragma once
// CountDown: a text that counts a time span down to zero in whole seconds,
// shown as "HH:MM:SS" (hours not wrapped: 100:00:00), then runs its
// completion action.
//
// Show(time, callBack) stops a count under way, starts from the whole
// seconds of `time` (fractions dropped) and tweens down to 0 over that many
// seconds, linearly; every change of the value is written into `txt_Text`
// (a missing widget logs "Fall: text or content == null"); at 0 the callback
// runs. Hiding the count stops it.

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace vel::ui {
class Text;
}

class CountDown : public vel::Component {
  public:
    vel::Ref<vel::ui::Text> txt_Text;
    std::function<void()> callBack;
    vel::Tween tween;

    void Show(std::chrono::duration<double> time, std::function<void()> callBack);
    // The value last written (seconds left).
    int64_t Current() const { return current_; }

    void OnDisable() override;

  private:
    void Write(int64_t seconds);
    int64_t current_ = -1;
};
