#pragma once
// HoldDeleteKey: holding the delete key deletes again and again.
//
// - Pointer down starts a hold check on the engine's (scaled) clock; once the
//   key has been held holdThreshold seconds, DeleteLetter of the key runs at
//   once and then every actionInterval seconds until the pointer goes up.
//   The tap sound plays with a repeated deletion when at least soundInterval
//   has passed since the last one (or since the repeats began), so the
//   first repeat is silent. Pointer up stops both routines at once.
// - With the defaults, a 1 s hold deletes at about 0.5, 0.7 and 0.9 s, with
//   the tap sound on the second and third; a tap shorter than 0.5 s repeats
//   nothing. The key's own press action (its button) is separate: a tap
//   clicks it once, and a press that repeated does not click on release
//   (a 1 s hold removes three characters, not four).
// - keyboardButtonController: the key driven; when not set, the
//   KeyboardButtonController on the same node at the first frame. With none
//   the component switches itself off.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"

class KeyboardButtonController;

class HoldDeleteKey : public vel::Component, public vel::ui::PointerDownHandler, public vel::ui::PointerUpHandler {
  public:
    float holdThreshold = 0.5f;   // seconds before repeating starts
    float actionInterval = 0.2f;  // seconds between repeated deletions
    float soundInterval = 0.1f;   // least seconds between two tap sounds
    vel::Ref<KeyboardButtonController> keyboardButtonController;
    std::shared_ptr<vel::AudioClip> tapSound;
    bool isHolding = false;
    float holdStartTime = 0;  // engine time of the pointer down

    void OnFirstFrame() override;
    void OnPointerDown(vel::ui::PointerEventData& e) override;
    void OnPointerUp(vel::ui::PointerEventData& e) override;

  private:
    vel::Routine HoldCheck();
    vel::Routine RepeatDelete();
    void StopHolding();

    vel::RoutineHandle holdRoutine;
    vel::RoutineHandle repeatRoutine;
    bool repeated = false;  // the current press has deleted by repeating
};
