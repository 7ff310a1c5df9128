#pragma once
// AnimationState: plays animations of one skeleton on numbered tracks.
//
//   state.SetAnimation(0, "idle", true)->AddCompleteListener([](TrackEntry&) { ... });
//   state.Update(deltaSeconds);   // moves time, fires events and completions
//   state.Apply(skeleton);        // poses the skeleton
//
// - SetAnimation replaces what plays on the track; with a mix duration on the
//   new entry the old pose cross-fades into the new one over that time.
//   Unknown names give null (logged once per name).
// - Tracks apply in index order: a higher track overrides what lower tracks
//   key. Apply starts from the setup pose of the bones and the slots' animated
//   alpha, so a bone no animation keys rests in its setup pose.
// - Listeners added here hear every entry of every track; an entry's own
//   listeners run first. Completion fires once per pass, after that pass's
//   events, also when one update covers several passes.
// - timeScale (default 1) scales every track.
// The data behind the skeleton must outlive the state (entries point into it).

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace vel {

class Skeleton;

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, const Animation& animation, bool loop);
    // The entry playing on a track; null when the track is empty.
    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();

    void Update(float deltaSeconds);
    void Apply(Skeleton& skeleton) const;

    int AddCompleteListener(TrackEntry::CompleteListener fn);
    int AddEventListener(TrackEntry::EventListener fn);
    void RemoveListener(int id);

    float timeScale = 1;

  private:
    void UpdateEntry(const std::shared_ptr<TrackEntry>& entry, float delta);
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<std::pair<int, TrackEntry::CompleteListener>> completeListeners_;
    std::vector<std::pair<int, TrackEntry::EventListener>> eventListeners_;
    int nextListener_ = 1;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace vel
