/*
 * Samples keyframe timelines at a point in time and blends the result into a skeleton's local
 * pose. For each timeline, the last key at or before the time is looked up, progress to the next
 * key is eased, and the two values are interpolated. Apply turns those relative values into
 * absolute ones through the bone's setup data, then moves the current pose towards them by alpha.
 * Because it blends over what is already there, the order of Apply calls matters. World transforms
 * are not touched here.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"
#include "engine/core/Math.h"

namespace vel {

Curve Curve::FromName(const std::string& name) {
    Curve c;
    if (name == "stepped") {
        c.stepped = true;
        return c;
    }
    // An empty name skips the lookup and keeps the linear default.
    if (!name.empty()) c.ease = EaseFromName(name.c_str());
    return c;
}

namespace {

// Index of the last key at or before `time`, or -1 before the first.
template <class Key>
int KeyBefore(const std::vector<Key>& keys, float time) {
    // upper_bound finds the first key later than the time, so the one before it is the key in
    // force. With keys at 0, 1 and 2, time 1 gives index 1 and time -0.5 gives -1. Of several keys
    // at the same time, the last one wins.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Needs a key after i, so callers must handle the last key first. A stepped key returns 0, which
// holds its own value until the next key.
template <class Key>
float Progress(const std::vector<Key>& keys, int i, float time) {
    const Key& a = keys[static_cast<size_t>(i)];
    const Key& b = keys[static_cast<size_t>(i) + 1];
    if (a.curve.stepped) return 0;
    const float span = b.time - a.time;
    // Keys at 1 and 3 with time 1.5 give 0.25 before easing. A zero span counts as finished, which
    // avoids a division by zero.
    const float p = span > 0 ? std::clamp((time - a.time) / span, 0.f, 1.f) : 1.f;
    return Evaluate(a.curve.ease, p);
}

}  // namespace

float Animation::Sample(const std::vector<Key1>& keys, float time, float fallback) {
    if (keys.empty()) return fallback;
    const int i = KeyBefore(keys, time);
    if (i < 0) return keys.front().value;
    // Also covers a timeline with a single key, and keeps Progress from reading past the end.
    if (static_cast<size_t>(i) + 1 >= keys.size()) return keys.back().value;
    return Lerp(keys[static_cast<size_t>(i)].value, keys[static_cast<size_t>(i) + 1].value, Progress(keys, i, time));
}

// x and y are in-out: an empty timeline leaves the caller's values, which therefore serve as the
// fallback.
void Animation::Sample(const std::vector<Key2>& keys, float time, float& x, float& y) {
    if (keys.empty()) return;
    const int i = KeyBefore(keys, time);
    if (i < 0) {
        x = keys.front().x;
        y = keys.front().y;
        return;
    }
    if (static_cast<size_t>(i) + 1 >= keys.size()) {
        x = keys.back().x;
        y = keys.back().y;
        return;
    }
    const float p = Progress(keys, i, time);
    const Key2& a = keys[static_cast<size_t>(i)];
    const Key2& b = keys[static_cast<size_t>(i) + 1];
    x = Lerp(a.x, b.x, p);
    y = Lerp(a.y, b.y, p);
}

void Animation::Apply(Skeleton& skeleton, float time, float alpha, bool mixUnkeyed) const {
    auto& bonesNow = skeleton.bones();
    auto& slotsNow = skeleton.slots();
    std::vector<bool> boneKeyed(mixUnkeyed ? bonesNow.size() : 0, false);
    std::vector<bool> slotKeyed(mixUnkeyed ? slotsNow.size() : 0, false);

    for (const BoneTimeline& tl : bones) {
        if (tl.bone < 0 || static_cast<size_t>(tl.bone) >= bonesNow.size()) continue;
        Bone& b = bonesNow[static_cast<size_t>(tl.bone)];
        const BoneData& setup = *b.data;
        if (mixUnkeyed) boneKeyed[static_cast<size_t>(tl.bone)] = true;
        // Parts this timeline does not key blend towards the setup pose like unkeyed bones.
        float tx = 0, ty = 0, sx = 1, sy = 1;
        Sample(tl.translate, time, tx, ty);
        Sample(tl.scale, time, sx, sy);
        const float angle = Sample(tl.rotate, time, 0);
        if (!tl.translate.empty() || mixUnkeyed) {
            // With a current x of 20, a setup x of 10, a keyed offset of 4 and alpha 0.25, the
            // target is 14 and the result 18.5.
            b.x = Lerp(b.x, setup.x + tx, alpha);
            b.y = Lerp(b.y, setup.y + ty, alpha);
        }
        if (!tl.rotate.empty() || mixUnkeyed) b.rotation = Lerp(b.rotation, setup.rotation + angle, alpha);
        if (!tl.scale.empty() || mixUnkeyed) {
            b.scaleX = Lerp(b.scaleX, setup.scaleX * sx, alpha);
            b.scaleY = Lerp(b.scaleY, setup.scaleY * sy, alpha);
        }
    }
    for (const SlotTimeline& tl : slots) {
        // A timeline without alpha keys is skipped before its slot is flagged, so the unkeyed pass
        // below still fades that slot to 1.
        if (tl.slot < 0 || static_cast<size_t>(tl.slot) >= slotsNow.size() || tl.alpha.empty()) continue;
        Slot& s = slotsNow[static_cast<size_t>(tl.slot)];
        if (mixUnkeyed) slotKeyed[static_cast<size_t>(tl.slot)] = true;
        s.animatedAlpha = Lerp(s.animatedAlpha, Sample(tl.alpha, time, 1), alpha);
    }
    // The flag vectors are empty without mixUnkeyed, so the loops below must not run.
    if (!mixUnkeyed) return;
    for (size_t i = 0; i < bonesNow.size(); ++i) {
        if (boneKeyed[i]) continue;
        Bone& b = bonesNow[i];
        const BoneData& setup = *b.data;
        b.x = Lerp(b.x, setup.x, alpha);
        b.y = Lerp(b.y, setup.y, alpha);
        b.rotation = Lerp(b.rotation, setup.rotation, alpha);
        b.scaleX = Lerp(b.scaleX, setup.scaleX, alpha);
        b.scaleY = Lerp(b.scaleY, setup.scaleY, alpha);
    }
    for (size_t i = 0; i < slotsNow.size(); ++i)
        if (!slotKeyed[i]) slotsNow[i].animatedAlpha = Lerp(slotsNow[i].animatedAlpha, 1.f, alpha);
}

}  // namespace vel
