/*
 * Holds each tween as a shared TweenState that both the manager's list and the handles point to,
 * so a setter on a handle changes what the next Tick reads. Tick takes a state through its delay,
 * begin, apply and the callbacks, while Finish ends one early. Ending only raises the finished
 * flag; Tick and KillAll erase flagged states afterwards, which lets callbacks kill tweens while
 * the list is being walked. The node helpers at the end bind Transform getters and setters to such
 * a tween.
 */
#include "engine/core/Tween.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace vel {

Tween& Tween::SetDelay(float seconds) {
    if (state_) state_->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (state_) state_->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetLoops(int loops, bool yoyo) {
    if (state_) {
        // Zero loops counts as one; a negative count passes through and never runs out in Tick.
        state_->loops = loops == 0 ? 1 : loops;
        state_->yoyo = yoyo;
    }
    return *this;
}
Tween& Tween::SetTarget(const Object& target) {
    if (state_) {
        state_->target = Ref<Object>(const_cast<Object*>(&target));
        // Kept apart from the Ref so that an empty Ref can be read as "target destroyed" rather
        // than "no target set".
        state_->hasTarget = true;
    }
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (state_) state_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (state_) state_->onComplete = std::move(fn);
    return *this;
}
void Tween::Kill(bool complete) {
    if (state_ && !state_->finished) TweenManager::Finish(*state_, complete);
}

std::shared_ptr<TweenState> TweenManager::Make(float duration) {
    auto s = std::make_shared<TweenState>();
    s->duration = std::max(0.0f, duration);
    // Tick skips a state until its frame number exceeds this one: made in frame 10, a tween first
    // advances in frame 11.
    s->madeOnFrame = Engine::Exists() ? Engine::Get().clock().frameCount() : 0;
    tweens_.push_back(s);
    return s;
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> fn) {
    // With zero duration and no apply, Tick reaches t = 1 as soon as the delay has passed and goes
    // straight to onComplete.
    auto s = Make(0);
    s->delay = std::max(0.0f, seconds);
    s->ease = Ease::Linear;
    s->onComplete = std::move(fn);
    return Tween(s);
}

void TweenManager::Finish(TweenState& s, bool complete) {
    if (s.finished) return;
    if (complete) {
        // With the target gone, begin and apply could reach into a destroyed object, so even a
        // completing kill ends without callbacks.
        if (s.hasTarget && !s.target) {
            s.finished = true;
            return;
        }
        // A tween killed during its delay has not read its start value yet, and apply interpolates
        // from it.
        if (!s.started && s.begin) s.begin();
        s.started = true;
        // An even number of yoyo loops ends back at the start: 2 loops go 0 to 1 to 0, so apply
        // gets 0; 3 loops end at 1. An endless yoyo is completed at 1.
        const bool endsReversed = s.yoyo && s.loops > 0 && s.loops % 2 == 0;
        if (s.apply) s.apply(endsReversed ? 0.0f : 1.0f);
        if (s.onUpdate) s.onUpdate();
        // Raised before onComplete, so a Kill from inside that callback finds the tween finished
        // and cannot complete it twice.
        s.finished = true;
        if (s.onComplete) {
            auto fn = s.onComplete;  // the callback may kill or create tweens
            fn();
        }
        return;
    }
    s.finished = true;
}

void TweenManager::Tick(float scaledDelta, float unscaledDelta, long long frame) {
    // The copied pointers also keep each state alive if a callback calls KillAll, which erases
    // from tweens_.
    const auto snapshot = tweens_;  // callbacks may add tweens
    for (const auto& sp : snapshot) {
        TweenState& s = *sp;
        if (s.finished || s.madeOnFrame >= frame) continue;
        if (s.hasTarget && !s.target) {
            s.finished = true;  // target destroyed: die silently
            continue;
        }
        s.elapsed += s.unscaled ? unscaledDelta : scaledDelta;
        if (s.elapsed < s.delay) continue;
        if (!s.started) {
            s.started = true;
            if (s.begin) s.begin();
        }
        // elapsed includes the delay. With delay 0.2, duration 0.5 and elapsed 0.45, local is 0.25
        // and t is 0.5.
        float local = s.elapsed - s.delay;
        float t = s.duration <= 0 ? 1.0f : std::min(1.0f, local / s.duration);
        // Odd loops run backwards. The ease is evaluated at 1 - t, so the way back retraces the
        // same curve.
        const bool reversed = s.yoyo && (s.loopsDone % 2 == 1);
        if (s.apply) s.apply(Evaluate(s.ease, reversed ? 1.0f - t : t));
        if (s.onUpdate) s.onUpdate();
        if (s.finished) continue;  // killed from OnUpdate
        if (t < 1.0f) continue;
        ++s.loopsDone;
        if (s.loops < 0 || s.loopsDone < s.loops) {
            // The delay stays counted, so only the first loop waits. With delay 0.2, duration 0.5
            // and elapsed 0.75, local is 0.55 and elapsed becomes 0.25, 0.05 into the next loop.
            // At most one loop ends per Tick.
            s.elapsed = s.delay + (local - s.duration);  // carry the overshoot into the next loop
            continue;
        }
        s.finished = true;
        if (s.onComplete) {
            // Runs a copy, so the callable survives if the callback sets another OnComplete
            // through a handle.
            auto fn = s.onComplete;
            fn();
        }
    }
    std::erase_if(tweens_, [](const auto& s) { return s->finished; });
}

void TweenManager::KillTweensOf(const Object& target, bool complete) {
    const auto snapshot = tweens_;
    // Finished states stay in tweens_ until the next Tick erases them, which is why ActiveCount
    // checks the flag instead of using the list's size.
    for (const auto& s : snapshot)
        if (s->hasTarget && s->target.Id() == target.GetInstanceId()) Finish(*s, complete);
}

void TweenManager::KillAll(bool complete) {
    const auto snapshot = tweens_;
    for (const auto& s : snapshot) Finish(*s, complete);
    // A completion may have started a new tween (a chain): that one runs on.
    std::erase_if(tweens_, [](const auto& s) { return s->finished; });
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->finished; }));
}

namespace {
TweenManager& Tweens() { return Engine::Get().tweens(); }
}  // namespace

Tween TweenLocalPosition(Node& node, Vec3 to, float duration) {
    // The lambdas hold a bare pointer, so SetTarget is essential: Tick and Finish test the target
    // before calling them.
    Transform* t = &node.transform();
    return Tweens()
        .To<Vec3>([t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, to, duration)
        .SetTarget(node);
}
Tween TweenPosition(Node& node, Vec3 to, float duration) {
    Transform* t = &node.transform();
    return Tweens()
        .To<Vec3>([t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, to, duration)
        .SetTarget(node);
}
Tween TweenScale(Node& node, Vec3 to, float duration) {
    Transform* t = &node.transform();
    return Tweens()
        .To<Vec3>([t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, to, duration)
        .SetTarget(node);
}
Tween TweenRotation(Node& node, float toDegrees, float duration) {
    // Interpolates plain degrees without choosing the shorter way round: 350 to 10 passes through
    // 180.
    Transform* t = &node.transform();
    return Tweens()
        .To<float>([t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, toDegrees, duration)
        .SetTarget(node);
}

}  // namespace vel
