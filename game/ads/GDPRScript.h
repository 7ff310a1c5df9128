#pragma once
// Game::GDPRScript: the consent step of the launch. A long-lived manager (a
// Singleton created at launch).
//
// CallGDPR(callback) keeps the callback, logs "GDPRScript - CallGDPR" and
// completes the step one frame later (InitADS after the last frame's
// duration): ShowGDPRPopupDone turns true and the callback runs once. No
// question is asked and no consent form is loaded; the launch relies only on
// the callback running exactly once, after CallGDPR.

#include <functional>

#include "engine/core/Routine.h"
#include "game/core/Singleton.h"

namespace Game {

class GDPRScript : public Singleton<GDPRScript> {
  public:
    bool test = false;  // an editor switch; no effect

    // True once the step has completed in this run.
    bool ShowGDPRPopupDone() const { return showGDPRPopupDone; }

    // Starts the step; `callback` runs when it completes (a later frame).
    void CallGDPR(std::function<void()> callback);
    // Completes the step: sets ShowGDPRPopupDone and runs the held callback once.
    void InitADS();

  private:
    vel::Routine InvokeInitADS(float delay);

    bool showGDPRPopupDone = false;
    std::function<void()> callback;
};

}  // namespace Game
