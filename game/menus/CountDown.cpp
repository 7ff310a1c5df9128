/*
 * Turns a tween's progress from 0 to 1 into whole seconds left. The tween calls Write on each
 * step, and Write compares with current_ so that the label is touched only when the number
 * changes.
 */
#include "game/menus/CountDown.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/Extentions.h"

void CountDown::Write(int64_t seconds) {
    if (seconds == current_) return;
    current_ = seconds;
    Extentions::CheckSetString(txt_Text.Get(), Extentions::GetHoursBySeconds(seconds));
}

void CountDown::Show(std::chrono::duration<double> time, std::function<void()> onDone) {
    Extentions::CheckKillTween(tween, false);
    callBack = std::move(onDone);
    // A negative span becomes 0, so the count starts at its end value.
    const int64_t start = std::max<int64_t>(0, static_cast<int64_t>(std::floor(time.count())));
    // No start value can be −1, so the Write below refreshes the label even when the new count
    // begins at the number last written.
    current_ = -1;
    Write(start);
    const vel::Ref<CountDown> self(this);
    tween = vel::Engine::Get()
                .tweens()
                .To<float>(0.0f, 1.0f, static_cast<float>(start),
                           [self, start](float p) {
                               // Seconds left, counted in whole seconds as they pass.
                               const double left = static_cast<double>(start) * (1.0 - static_cast<double>(p));
                               // Rounding up keeps a second visible until it has fully passed:
                               // with start 10 and p = 0.25, 7.5 is left and 8 is shown. The small
                               // subtraction stops a rounding error just above 7 from showing as
                               // 8.
                               if (self) self->Write(static_cast<int64_t>(std::ceil(left - 1e-6)));
                           })
                .SetEase(vel::Ease::Linear)
                .SetTarget(node())
                .OnComplete([self] {
                    if (!self) return;
                    self->Write(0);
                    if (self->callBack) self->callBack();
                });
}

void CountDown::OnDisable() { Extentions::CheckKillTween(tween, false); }
