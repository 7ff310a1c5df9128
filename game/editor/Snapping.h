#pragma once
// Snapping: the rule that pulls a moved or turned object onto the stage's
// straight lines, so a bouquet can be lined up by hand.
//
// - ToLine(value, line, tolerance): `line` when `value` is within
//   `tolerance` of it (either side, the edge included), else `value`. The
//   gizmo uses it for the object's centre against the stage's vertical
//   centre line, in screen pixels (kCentrePixels).
// - Angle(degrees): the nearest right angle (…, -90, 0, 90, 180, …) when
//   `degrees` is within kAngleDegrees of it, else `degrees` as it is. Whole
//   turns are kept (357 → 360, not 0), so an object turned round and round
//   snaps without jumping back; upside down and on either side count too.
// - Off (Alt held, or the setting off): nothing snaps.
// Plain value maths; no clock, no scene.

class Snapping {
  public:
    static constexpr float kCentrePixels = 12;  // screen px either side of the centre line
    static constexpr float kAngleDegrees = 3;   // degrees either side of a right angle

    struct Result {
        float value = 0;
        bool snapped = false;
    };
    static Result ToLine(float value, float line, float tolerance = kCentrePixels);
    static Result Angle(float degrees, float tolerance = kAngleDegrees);
};
