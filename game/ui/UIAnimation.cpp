/*
 * Starts, stops and resets a group of transitions together; the first one alone carries the
 * completion callback, so the list order decides when the animation counts as finished.
 */
#include "game/ui/UIAnimation.h"

#include <algorithm>

#include "game/ui/UITransition.h"

const UITransitionComparer UIAnimation::comparer{};

void UIAnimation::Play(std::function<void()> onCompleted) {
    Stop();
    if (transitions.empty()) {
        if (onCompleted) onCompleted();
        return;
    }
    // A destroyed first transition behaves like one without a target: no completion.
    if (auto* first = transitions[0].Get()) first->DoTransition(std::move(onCompleted));
    for (size_t i = 1; i < transitions.size(); ++i)
        if (auto* t = transitions[i].Get()) t->DoTransition(nullptr);
}

void UIAnimation::Stop() {
    for (auto& ref : transitions)
        if (auto* t = ref.Get()) t->Stop();
}

void UIAnimation::ResetState() {
    for (auto& ref : transitions)
        if (auto* t = ref.Get()) {
            t->Stop();
            t->ResetState();
        }
}

void UIAnimation::Initialize() { std::stable_sort(transitions.begin(), transitions.end(), comparer); }
