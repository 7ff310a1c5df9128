#pragma once
// TrackEntry: one animation playing on a track of an AnimationState.
//
// - trackTime: seconds this entry has played (its own time scale applied);
//   AnimationTime() folds it into the animation (wraps when looping, stops at
//   the end otherwise).
// - timeScale (default 1) speeds it up or slows it down; mixDuration (default
//   0) is the cross-fade from the animation it replaced. Both may be set right
//   after SetAnimation returns, before the next update.
// - Listeners: complete runs at the end of every pass (each loop of a looping
//   animation, once for one that does not loop); event runs for every custom
//   event the entry passes. They run during AnimationState::Update, after the
//   time has moved, and may set a new animation on the same track.
// Entries are shared: the game may keep one after it was replaced; it then
// simply no longer plays.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"

namespace vel {

class TrackEntry {
  public:
    using CompleteListener = std::function<void(TrackEntry&)>;
    using EventListener = std::function<void(TrackEntry&, const AnimationEvent&)>;

    TrackEntry(const Animation& animation, int trackIndex, bool looping)
        : loop(looping), animation_(&animation), trackIndex_(trackIndex) {}

    const Animation& animation() const { return *animation_; }
    int trackIndex() const { return trackIndex_; }
    bool loop = false;
    float timeScale = 1;
    float mixDuration = 0;
    float trackTime = 0;
    float mixTime = 0;  // seconds since this entry began to replace the previous one

    float AnimationTime() const;
    // True once a non-looping entry has played to its end.
    bool IsComplete() const { return !loop && trackTime >= animation_->duration; }

    void AddCompleteListener(CompleteListener fn) { onComplete_.push_back(std::move(fn)); }
    void AddEventListener(EventListener fn) { onEvent_.push_back(std::move(fn)); }
    void ClearListeners() {
        onComplete_.clear();
        onEvent_.clear();
    }

  private:
    friend class AnimationState;
    const Animation* animation_;
    int trackIndex_;
    bool replaced_ = false;
    bool updated_ = false;  // has been through an update (events at 0 fire once)
    std::shared_ptr<TrackEntry> mixingFrom_;
    std::vector<CompleteListener> onComplete_;
    std::vector<EventListener> onEvent_;
};

}  // namespace vel
