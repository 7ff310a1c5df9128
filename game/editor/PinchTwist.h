#pragma once
// PinchTwist: what two fingers do to an object between the moment the
// second one lands and now — how much they spread, how far they turned and
// how far their midpoint moved. The gizmo applies it to the object it holds.
//
// - Begin(a, b): the two fingers' screen positions at the start.
// - Update(a, b): the fingers now. Returns the gesture so far:
//   scale = distance now / distance at the start (1 while the start distance
//   is under kMinDistance px, fingers on one spot: nothing to compare with);
//   turnDegrees = the angle the line a→b turned since the start,
//   counter-clockwise positive, added up step by step so a twist past a half
//   turn keeps counting (each step taken the short way round); shift = the
//   midpoint's move in screen pixels.
// Positions are screen pixels with y up. Plain value maths.
//
// The wheel: WheelScale(notches) is the factor for that many notches
// (kWheelScaleStep each, 1/kWheelScaleStep the other way), WheelTurn the
// degrees (kWheelTurnDegrees each, counter-clockwise for notches away from
// the player).

#include "engine/core/Math.h"

class PinchTwist {
  public:
    static constexpr float kMinDistance = 8;          // px between the fingers
    static constexpr float kWheelScaleStep = 1.1f;    // per notch
    static constexpr float kWheelTurnDegrees = 5.0f;  // per notch

    struct Gesture {
        float scale = 1;
        float turnDegrees = 0;
        vel::Vec2 shift{};
    };

    void Begin(vel::Vec2 a, vel::Vec2 b);
    Gesture Update(vel::Vec2 a, vel::Vec2 b);
    const Gesture& current() const { return gesture_; }

    static float WheelScale(float notches);
    static float WheelTurn(float notches) { return notches * kWheelTurnDegrees; }

  private:
    vel::Vec2 startMid_{}, lastLine_{};
    float startDistance_ = 0;
    Gesture gesture_;
};
