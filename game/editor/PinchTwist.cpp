/*
 * Measures scale and shift against the pair given to Begin, but adds up the turn from one Update
 * to the next, so Begin must come first.
 */
#include "game/editor/PinchTwist.h"

#include <cmath>

namespace {
constexpr float kTwistRadToDeg = 57.29578f;
float FingerSpan(vel::Vec2 v) { return std::hypot(v.x, v.y); }
}  // namespace

void PinchTwist::Begin(vel::Vec2 a, vel::Vec2 b) {
    startMid_ = (a + b) * 0.5f;
    lastLine_ = b - a;
    startDistance_ = FingerSpan(lastLine_);
    gesture_ = {};
}

PinchTwist::Gesture PinchTwist::Update(vel::Vec2 a, vel::Vec2 b) {
    const vel::Vec2 line = b - a;
    const float distance = FingerSpan(line);
    if (startDistance_ >= kMinDistance) gesture_.scale = distance / startDistance_;
    // The step's turn: the signed angle from the last line to this one, in (-180, 180].
    if (distance >= kMinDistance && FingerSpan(lastLine_) >= kMinDistance) {
        const float cross = lastLine_.x * line.y - lastLine_.y * line.x;
        const float dot = lastLine_.x * line.x + lastLine_.y * line.y;
        // From line (10, 0) to (0, 10), cross is 100 and dot 0, which adds 90 degrees.
        gesture_.turnDegrees += std::atan2(cross, dot) * kTwistRadToDeg;
        lastLine_ = line;
    } else if (FingerSpan(lastLine_) < kMinDistance) {
        // A stored line too short to give a direction is replaced without counting a turn; a good
        // one is kept while the fingers are too close.
        lastLine_ = line;
    }
    gesture_.shift = (a + b) * 0.5f - startMid_;
    return gesture_;
}

float PinchTwist::WheelScale(float notches) { return std::pow(kWheelScaleStep, notches); }
