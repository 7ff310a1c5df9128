/*
 * Plays, fades and reskins a skeleton through the renderer in animmation and passes its events on.
 * The methods look up the renderer and its state or skeleton anew on each call, so they cope with
 * either being absent. The other playing methods go through SetAnim, which also calls Listen to
 * keep the event subscription on the current state. A fade runs apart from the tracks, in tween,
 * which both Fade and OnDisable kill.
 */
#include "game/ui/SpineBase.h"

#include <random>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/core/Logs.h"

void SpineBase::OnCreate() {
    if (!animmation) animmation = node().GetComponent<vel::SkeletonRenderer>();
    Listen();
}

void SpineBase::OnDisable() { tween.Kill(false); }

void SpineBase::OnDestroy() {
    // listened_ is a plain pointer and may be out of date, so it is used only when the renderer
    // still reports that same state.
    if (listened_ && State() == listened_) listened_->RemoveListener(listener_);
    listened_ = nullptr;
}

vel::AnimationState* SpineBase::State() const {
    auto* renderer = animmation.Get();
    return renderer ? renderer->state() : nullptr;
}

void SpineBase::Listen() {
    vel::AnimationState* state = State();
    // Repeated calls for the same state add no second listener, so an event is not forwarded
    // twice. A different state gets a listener of its own.
    if (!state || state == listened_) return;
    listened_ = state;
    // The state belongs to the renderer, which may outlive this component.
    listener_ = state->AddEventListener(
        [self = vel::Ref<SpineBase>(this)](vel::TrackEntry& entry, const vel::AnimationEvent& e) {
            if (SpineBase* spine = self.Get()) spine->AnimationEvent.Invoke(entry, e);
        });
}

float SpineBase::SetAnim(int trackIndex, const std::string& animationName, bool loop, std::function<void()> callBack,
                         std::function<void(const vel::AnimationEvent&)> eventCallback, float timeScale,
                         float mixDuration) {
    vel::AnimationState* state = State();
    if (!state) {
        if (callBack) callBack();
        return 0;
    }
    // The renderer may hold another state than it did at creation, so the subscription is renewed
    // before the animation starts.
    Listen();
    auto entry = state->SetAnimation(trackIndex, animationName, loop);
    if (!entry) {  // unknown name, logged by the runtime
        if (callBack) callBack();
        return 0;
    }
    trackEntry = entry;
    entry->timeScale = timeScale;
    entry->mixDuration = mixDuration;
    if (callBack) entry->AddCompleteListener([callBack = std::move(callBack)](vel::TrackEntry&) { callBack(); });
    if (eventCallback)
        entry->AddEventListener([eventCallback = std::move(eventCallback)](
                                    vel::TrackEntry&, const vel::AnimationEvent& e) { eventCallback(e); });
    return entry->animation().duration;
}

float SpineBase::DOAnimIdle(int trackIndex, bool loop, std::function<void()> callBack) {
    if (idleAnimNames.empty()) {
        Logs::LogWarning("[SpineBase] No idle animation for " + node().name());
        if (callBack) callBack();
        return 0;
    }
    static std::mt19937 random{std::random_device{}()};
    // Both bounds are inclusive: three names give indices 0 to 2. The empty check above matters
    // here, because size() - 1 would wrap around for an empty list.
    std::uniform_int_distribution<size_t> pick(0, idleAnimNames.size() - 1);
    return SetAnim(trackIndex, idleAnimNames[pick(random)], loop, std::move(callBack), nullptr, 1, 0);
}

float SpineBase::SetTimeAnim(int trackIndex, const std::string& animationName, bool loop) {
    SetAnim(trackIndex, animationName, loop, nullptr, nullptr, 1, 0);
    vel::AnimationState* state = State();
    auto current = state ? state->GetCurrent(0) : nullptr;
    return current ? current->trackTime : 0;
}

void SpineBase::Fade(bool appear, float timeFade, std::function<void()> callback) {
    // The old fade goes first, or two tweens would write the same alpha.
    tween.Kill(false);
    auto* renderer = animmation.Get();
    if (!renderer || !renderer->skeleton()) {
        if (callback) callback();
        return;
    }
    const float from = appear ? 0.f : 1.f;
    const float to = appear ? 1.f : 0.f;
    // The starting alpha is applied here rather than left to the tween's first step. Appearing
    // sets 0 and runs to 1; disappearing sets 1 and runs to 0, whatever the alpha was before.
    renderer->skeleton()->SetAlpha(from);
    vel::Ref<vel::SkeletonRenderer> target(renderer);
    tween = vel::Engine::Get()
                .tweens()
                .To<float>(from, to, timeFade,
                           [target](float a) {
                               // Renderer and skeleton are checked at every step, since either may
                               // go away while the fade runs.
                               if (auto* r = target.Get(); r && r->skeleton()) r->skeleton()->SetAlpha(a);
                           })
                .SetTarget(node());
    if (callback) tween.OnComplete(std::move(callback));
}

bool SpineBase::HasAnim(std::string_view animationName) const {
    if (animationName.empty()) {
        Logs::LogError("animationName cannot be null.");
        return false;
    }
    auto* renderer = animmation.Get();
    if (!renderer || !renderer->skeleton()) return false;
    // The match is by substring, so "idle" is found in "idle_2". A true result therefore does not
    // promise that SetAnim knows the exact name.
    for (const auto& animation : renderer->skeleton()->data().animations)
        if (animation.name.find(animationName) != std::string::npos) return true;
    return false;
}

void SpineBase::SetOrder(int order) {
    if (auto* renderer = animmation.Get()) renderer->sortingOrder = order;
}

void SpineBase::SetSkin(const std::vector<std::string>& names) {
    auto* renderer = animmation.Get();
    vel::Skeleton* skeleton = renderer ? renderer->skeleton() : nullptr;
    if (!skeleton) return;
    vel::Skin mix("Skin");
    // Unknown names are logged and skipped, and the rest still combine. If none is found, the
    // empty mix is set all the same.
    for (const auto& name : names) {
        if (const vel::Skin* skin = skeleton->data().FindSkin(name))
            mix.AddSkin(*skin);
        else
            Logs::LogWarning("[SpineBase] No skin " + name);
    }
    skeleton->SetSkin(mix);
    // Comes after SetSkin so that the slots return to their setup pose with the new skin in place.
    skeleton->SetSlotsToSetupPose();
}

void SpineBase::CheckPos() {
    auto* renderer = animmation.Get();
    if (vel::Skeleton* skeleton = renderer ? renderer->skeleton() : nullptr) skeleton->SetSlotsToSetupPose();
}
