/*
 * Compares total durations with the operands swapped, so 3 s against 1 s gives -1 and sorts first.
 */
#include "game/ui/UITransitionComparer.h"

#include "game/ui/UITransition.h"

namespace {
float TotalOf(const vel::Ref<UITransition>& t) { return t ? t->TotalDuration() : 0.f; }
}  // namespace

int UITransitionComparer::Compare(const vel::Ref<UITransition>& x, const vel::Ref<UITransition>& y) const {
    const float a = TotalOf(y), b = TotalOf(x);
    return a < b ? -1 : (a > b ? 1 : 0);
}
