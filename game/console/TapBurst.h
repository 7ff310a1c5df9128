#pragma once
// TapBurst: tells when a run of quick taps is complete — `count` taps, each
// within `maxGap` seconds of the one before. A slower tap starts a new run
// (it counts as its first tap); a completed run starts over.

class TapBurst {
  public:
    explicit TapBurst(int count = 5, float maxGap = 0.2f) : count_(count), maxGap_(maxGap) {}

    // A tap at time `t` (seconds, any clock that only grows); true when it completes a run.
    bool Tap(float t);
    void Reset() { taps_ = 0; }
    int taps() const { return taps_; }

  private:
    int count_;
    float maxGap_;
    int taps_ = 0;
    float last_ = 0;
};
