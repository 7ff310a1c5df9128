/*
 * Keeps one current entry per track, moves its time, reports events and completions, and layers
 * the tracks into one pose. A replaced entry lives on inside its successor as the pose to fade
 * from, but no longer reports anything. Update moves time and calls listeners without touching a
 * skeleton; Apply only reads the entries and writes the pose, so it can be repeated without moving
 * time. Listeners may change tracks while they run, which is why updating works on copies and
 * checks after the callbacks whether the entry was replaced.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace vel {

float TrackEntry::AnimationTime() const {
    const float d = animation_->duration;
    if (d <= 0) return 0;
    // With a duration of 2, a track time of 5 shows time 1 when looping, while a single run stays
    // at 2. A looping track time of exactly 2 shows time 0 again.
    if (loop) return std::fmod(trackTime, d);
    return std::min(trackTime, d);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    const Animation* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (!animation) {
        // emplace reports true only on the first insertion, so a name requested every frame is
        // logged once.
        if (reportedMissing_.emplace(animationName).second)
            Log::Warning("Skeleton " + (data_ ? data_->name : std::string()) + ": no animation named \"" +
                         std::string(animationName) + "\"");
        return nullptr;
    }
    return SetAnimation(trackIndex, *animation, loop);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, const Animation& animation, bool loop) {
    if (trackIndex < 0) {
        Log::Warning("AnimationState: track index " + std::to_string(trackIndex) + " is negative; using track 0");
        trackIndex = 0;
    }
    // Setting track 2 on an empty state also creates null tracks 0 and 1, hence the null checks
    // elsewhere. The resize comes before the reference into the vector is taken, as it may move
    // the elements.
    if (static_cast<size_t>(trackIndex) >= tracks_.size()) tracks_.resize(static_cast<size_t>(trackIndex) + 1);
    auto entry = std::make_shared<TrackEntry>(animation, trackIndex, loop);
    auto& slot = tracks_[static_cast<size_t>(trackIndex)];
    if (slot) {
        slot->replaced_ = true;
        // Only one level of cross-fade: a fade interrupted by another keeps the older pose out.
        slot->mixingFrom_.reset();
        entry->mixingFrom_ = slot;
    }
    slot = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(trackIndex)];
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
    auto& slot = tracks_[static_cast<size_t>(trackIndex)];
    // The flag outlives the track's own pointer, so an update in progress for this entry stops
    // after the current round of listeners.
    if (slot) slot->replaced_ = true;
    slot.reset();
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

void AnimationState::Update(float deltaSeconds) {
    const float delta = std::max(0.f, deltaSeconds) * timeScale;
    // The copy keeps entries alive and the iteration valid when a listener sets or clears tracks.
    // An entry started by a listener is not in the copy, so it first moves on the next update.
    const auto snapshot = tracks_;
    for (const auto& entry : snapshot)
        if (entry && !entry->replaced_) UpdateEntry(entry, delta);
}

void AnimationState::UpdateEntry(const std::shared_ptr<TrackEntry>& entry, float delta) {
    const float step = delta * std::max(0.f, entry->timeScale);
    if (entry->mixingFrom_) {
        // The fade runs on the state's delta, not on the entry's own time scale, so slowing an
        // entry does not lengthen its fade. A mix duration of 0 drops the old entry on the first
        // update.
        entry->mixTime += delta;
        if (entry->mixTime >= entry->mixDuration)
            entry->mixingFrom_.reset();
        else  // the old pose keeps moving while it fades out
            entry->mixingFrom_->trackTime += delta * std::max(0.f, entry->mixingFrom_->timeScale);
    }

    const float before = entry->trackTime;
    const float after = before + step;
    entry->trackTime = after;
    const Animation& anim = entry->animation();
    const float d = anim.duration;

    // Walk pass by pass: the events of a pass, then its completion. An event
    // fires when the time moves onto or past it; a pass that starts at 0
    // includes the events keyed at 0.
    auto fireEvents = [&](float lo, float hi, bool loInclusive) {
        // Relies on the events being sorted by time: the first one past hi ends the walk. An
        // exclusive lower bound keeps an event that fired at the end of the last update from
        // firing again.
        for (const AnimationEvent& e : anim.events) {
            if (e.time > hi) break;
            if (loInclusive ? e.time < lo : e.time <= lo) continue;
            // Iterates over copies, so listeners may be added or removed during a call; one
            // removed that way is still called in this round.
            for (auto& fn : std::vector(entry->onEvent_)) fn(*entry, e);
            for (auto& [id, fn] : std::vector(eventListeners_)) fn(*entry, e);
            if (entry->replaced_) return false;
        }
        return true;
    };
    auto fireComplete = [&] {
        for (auto& fn : std::vector(entry->onComplete_)) fn(*entry);
        for (auto& [id, fn] : std::vector(completeListeners_)) fn(*entry);
        return !entry->replaced_;
    };

    // The first update includes events keyed exactly at the starting time, even when the step is
    // 0.
    const bool fresh = !entry->updated_;
    entry->updated_ = true;
    if (d <= 0) {
        // An animation without length completes on every update (only the first, if it does not loop).
        if (!entry->loop && !fresh) return;
        if (!fireEvents(0, 0, true)) return;
        fireComplete();
        return;
    }
    if (step <= 0 && !fresh) return;
    if (!entry->loop) {
        // The end was reached in an earlier update, so completion is not reported again.
        if (before >= d) return;
        if (!fireEvents(before, std::min(after, d), fresh)) return;
        if (after >= d) fireComplete();
        return;
    }
    // With duration 2, going from 1.5 to 4.5 starts in pass 0 and ends in pass 2. It fires the
    // events after 1.5 up to 2 and a completion, then those from 0 to 2 and a completion, then
    // those from 0 to 0.5.
    auto pass = static_cast<long long>(std::floor(before / d));
    float local = before - static_cast<float>(pass) * d;
    bool inclusive = fresh;
    const auto lastPass = static_cast<long long>(std::floor(after / d));
    while (pass < lastPass) {
        if (!fireEvents(local, d, inclusive)) return;
        if (!fireComplete()) return;
        ++pass;
        local = 0;
        inclusive = true;
    }
    fireEvents(local, after - static_cast<float>(lastPass) * d, inclusive);
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Starting afresh keeps the last frame's blend from leaking into this one. Slot colours and
    // pictures are left alone.
    skeleton.SetBonesToSetupPose();
    for (Slot& s : skeleton.slots()) s.animatedAlpha = 1;
    for (const auto& entry : tracks_) {
        if (!entry) continue;
        const auto& from = entry->mixingFrom_;
        if (from && entry->mixDuration > 0) {
            // The old pose goes down at full weight and the new one is blended over it. At 0.1 of
            // a 0.4 second fade alpha is 0.25, so a rotation of 40 that only the old animation
            // keys, over a setup of 0, becomes 30.
            from->animation().Apply(skeleton, from->AnimationTime(), 1);
            const float alpha = std::clamp(entry->mixTime / entry->mixDuration, 0.f, 1.f);
            entry->animation().Apply(skeleton, entry->AnimationTime(), alpha, true);
        } else {
            entry->animation().Apply(skeleton, entry->AnimationTime(), 1);
        }
    }
}

int AnimationState::AddCompleteListener(TrackEntry::CompleteListener fn) {
    // Both listener lists draw from one counter, so an id belongs to one listener only and
    // RemoveListener can search both lists.
    completeListeners_.emplace_back(nextListener_, std::move(fn));
    return nextListener_++;
}

int AnimationState::AddEventListener(TrackEntry::EventListener fn) {
    eventListeners_.emplace_back(nextListener_, std::move(fn));
    return nextListener_++;
}

void AnimationState::RemoveListener(int id) {
    std::erase_if(completeListeners_, [id](const auto& p) { return p.first == id; });
    std::erase_if(eventListeners_, [id](const auto& p) { return p.first == id; });
}

}  // namespace vel
