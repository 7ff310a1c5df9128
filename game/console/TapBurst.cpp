/*
 * Extends a run while gaps stay within maxGap_; taps_ > 0 keeps the initial last_ of 0 from
 * passing as a tap.
 */
#include "game/console/TapBurst.h"

bool TapBurst::Tap(float t) {
    taps_ = (taps_ > 0 && t - last_ <= maxGap_) ? taps_ + 1 : 1;
    last_ = t;
    if (taps_ < count_) return false;
    taps_ = 0;
    return true;
}
