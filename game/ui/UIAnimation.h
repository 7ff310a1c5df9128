#pragma once
// UIAnimation: an ordered set of transitions played together — a frame's show
// or hide animation.
//
// - Play(onCompleted): kills every running transition, then starts
//   transitions[0] with onCompleted as its completion and the others without.
//   The completion of the whole animation is therefore the completion of the
//   FIRST transition: store the longest one first (Initialize() does that
//   sort, but nothing calls it at run time, so the stored order is the order
//   used). No transitions: onCompleted runs at once. A first transition
//   without a target never completes.
// - Stop(): kills every transition's tween where it is (no completions).
// - ResetState(): kills every tween and puts each element in its start state.
//
//   auto* show = panel->AddComponent<UIAnimation>();
//   show->transitions = {slideIn, popScale};   // slideIn ends last
//   show->Play([] { Logs::Log("shown"); });

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/UITransitionComparer.h"

class UITransition;

class UIAnimation : public vel::Component {
  public:
    std::vector<vel::Ref<UITransition>> transitions;  // set when the scene is authored
    static const UITransitionComparer comparer;       // longest total duration first

    void Play(std::function<void()> onCompleted);
    void Play() { Play(nullptr); }
    void Stop();
    void ResetState();
    // Sorts `transitions` longest total duration first (stable for ties).
    void Initialize();
};
