/*
 * Runs two chained routines for a held key: HoldCheck waits out the threshold each frame, then
 * RepeatDelete deletes until the release. Both loop on isHolding, while `repeated` tells
 * OnPointerUp whether the release may still count as a click.
 */
#include "game/editor/HoldDeleteKey.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/core/SoundManager.h"
#include "game/editor/KeyboardButtonController.h"

void HoldDeleteKey::OnFirstFrame() {
    if (!keyboardButtonController) keyboardButtonController = node().GetComponent<KeyboardButtonController>();
    if (!keyboardButtonController) SetEnabled(false);
}

void HoldDeleteKey::OnPointerDown(vel::ui::PointerEventData&) {
    if (!IsActiveAndEnabled()) return;
    // Ends routines left from an earlier press, so two repeats never run side by side.
    StopHolding();
    repeated = false;
    // Set with the start time before the routine starts, because HoldCheck reads both.
    isHolding = true;
    holdStartTime = vel::Time::time();
    holdRoutine = StartRoutine(HoldCheck());
}

void HoldDeleteKey::OnPointerUp(vel::ui::PointerEventData& e) {
    // A press that repeated has done its deleting: its release is no click.
    if (repeated) e.eligibleForClick = false;
    repeated = false;
    isHolding = false;
    StopHolding();
}

void HoldDeleteKey::StopHolding() {
    // Clearing isHolding alone would leave a routine waiting until its next wake-up; stopping both
    // ends them now.
    StopRoutine(repeatRoutine);
    StopRoutine(holdRoutine);
}

vel::Routine HoldDeleteKey::HoldCheck() {
    while (isHolding) {
        if (vel::Time::time() - holdStartTime >= holdThreshold) {
            repeatRoutine = StartRoutine(RepeatDelete());
            co_await repeatRoutine;
            co_return;
        }
        co_await vel::NextFrame{};
    }
}

vel::Routine HoldDeleteKey::RepeatDelete() {
    float lastSoundTime = vel::Time::time();
    while (isHolding) {
        if (auto* key = keyboardButtonController.Get()) key->DeleteLetter();
        repeated = true;
        const float now = vel::Time::time();
        // With the defaults the 0.2 s between deletions exceeds soundInterval, so each deletion
        // after the first sounds; a shorter actionInterval would make some silent.
        if (now - lastSoundTime >= soundInterval) {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(tapSound, 1);
            lastSoundTime = now;
        }
        co_await vel::WaitSeconds{actionInterval};
    }
}
