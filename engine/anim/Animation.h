#pragma once
// Animation: one named motion of a skeleton — keyframed bone and slot
// timelines plus custom events, over `duration` seconds.
//
// Timeline values are relative to the skeleton's setup pose:
// - translate (x, y): added to the bone's setup position (skeleton pixels, y up);
// - rotate (angle): degrees added to the setup rotation (counter-clockwise);
// - scale (x, y): multiplies the setup scale;
// - slot alpha (value): the slot's animated alpha, 0..1, multiplied with the
//   slot's own colour.
// Keys are sorted by time. Each key's curve eases the way from that key to the
// next ("linear", "outQuad", ... or "stepped": hold until the next key).
// Before the first key a timeline holds the first value, after the last key
// the last value.

#include <string>
#include <vector>

#include "engine/core/Easing.h"

namespace vel {

class Skeleton;

// How a key reaches the next one.
struct Curve {
    Ease ease = Ease::Linear;
    bool stepped = false;
    // "stepped" or an easing name (unknown names: linear).
    static Curve FromName(const std::string& name);
};

struct Key1 {
    float time = 0;
    float value = 0;
    Curve curve;
};

struct Key2 {
    float time = 0;
    float x = 0, y = 0;
    Curve curve;
};

struct BoneTimeline {
    int bone = -1;
    std::vector<Key2> translate;
    std::vector<Key1> rotate;
    std::vector<Key2> scale;
};

struct SlotTimeline {
    int slot = -1;
    std::vector<Key1> alpha;
};

// A custom event keyed in an animation.
struct AnimationEvent {
    float time = 0;
    std::string name;
};

class Animation {
  public:
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<AnimationEvent> events;  // sorted by time

    // Poses the skeleton at `time` (seconds into the animation), blended over
    // the current pose by `alpha` (1: replace). With `mixUnkeyed`, bones and
    // slots this animation does not key are blended towards the setup pose,
    // so a cross-fade from another animation ends in this one's pose.
    void Apply(Skeleton& skeleton, float time, float alpha, bool mixUnkeyed = false) const;

    // Value of a timeline at a time (see the header comment for the rules).
    static float Sample(const std::vector<Key1>& keys, float time, float fallback);
    static void Sample(const std::vector<Key2>& keys, float time, float& x, float& y);
};

}  // namespace vel
