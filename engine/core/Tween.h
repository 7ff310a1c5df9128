#pragma once
// Tweens: timed interpolation of a value with an easing curve.
//
//   auto t = engine.tweens().To(0.f, 1.f, 0.5f, [&](float v) { bar.fill = v; })
//                .SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([] { ... });
//   TweenScale(node, {1, 1, 1}, 0.3f).SetUnscaled();
//   engine.tweens().DelayedCall(1.0f, [] { ... });
//   t.Kill(false);   // stop where it is; OnComplete never runs
//   t.Kill(true);    // jump to the end value, then OnComplete
//
// Contract:
// - Each tween advances once per frame in the tween phase (after routines),
//   starting with the frame after the one it was made in. It waits `delay`
//   seconds, reads its start value (the getter forms) and then runs
//   `duration` seconds; on the frame it reaches the end it sets the exact end
//   value, calls OnUpdate, then OnComplete, and is gone.
// - Scaled time by default (stalls at timeScale 0); SetUnscaled() uses
//   unscaled time.
// - A tween given a target (the convenience forms set the node) dies silently
//   once that target is destroyed: no more updates, no completion.
// - Loops: SetLoops(n, yoyo) repeats n times (-1: for ever); OnComplete runs
//   after the last loop only.
// - kDefaultEase (OutQuad) is used when none is set.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace vel {

class Node;

struct TweenState {
    std::function<void()> begin;       // reads start values
    std::function<void(float)> apply;  // eased progress 0..1 (may overshoot)
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    Ref<Object> target;
    bool hasTarget = false;
    float delay = 0, duration = 0, elapsed = 0;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    int loops = 1;  // -1: infinite
    bool yoyo = false;
    int loopsDone = 0;
    bool started = false;
    bool finished = false;
    long long madeOnFrame = 0;
};

// A handle to a tween. Copies refer to the same tween; an empty handle does nothing.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> s) : state_(std::move(s)) {}

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetLoops(int loops, bool yoyo = false);
    Tween& SetTarget(const Object& target);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    // complete=true: jump to the end and run OnComplete; false: stop silently.
    void Kill(bool complete = false);
    bool IsActive() const { return state_ && !state_->finished; }
    explicit operator bool() const { return state_ != nullptr; }

  private:
    std::shared_ptr<TweenState> state_;
};

class TweenManager {
  public:
    // From `from` to `to`, calling `setter` with each value.
    template <class T>
    Tween To(T from, T to, float duration, std::function<void(T)> setter) {
        auto s = Make(duration);
        s->apply = [from, to, setter = std::move(setter)](float p) { setter(Lerp(from, to, p)); };
        return Tween(s);
    }
    // From the value `getter` reads when the tween starts (after its delay) to `to`.
    template <class T>
    Tween To(std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
        auto s = Make(duration);
        auto from = std::make_shared<T>();
        s->begin = [from, getter = std::move(getter)] { *from = getter(); };
        s->apply = [from, to, setter = std::move(setter)](float p) { setter(Lerp(*from, to, p)); };
        return Tween(s);
    }
    Tween DelayedCall(float seconds, std::function<void()> fn);

    // Advances every tween; called by Engine::Step.
    void Tick(float scaledDelta, float unscaledDelta, long long frame);
    // Kills every tween with this target (completing them or not).
    void KillTweensOf(const Object& target, bool complete = false);
    void KillAll(bool complete = false);
    size_t ActiveCount() const;

  private:
    friend class Tween;
    std::shared_ptr<TweenState> Make(float duration);
    static void Finish(TweenState& s, bool complete);
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

// Convenience tweens on a node's transform; the node is the target.
Tween TweenLocalPosition(Node& node, Vec3 to, float duration);
Tween TweenPosition(Node& node, Vec3 to, float duration);
Tween TweenScale(Node& node, Vec3 to, float duration);
Tween TweenRotation(Node& node, float toDegrees, float duration);

}  // namespace vel
