/*
 * Shows one keyboard page at a time by switching whole rows and page keys on or off. The four Show
 * methods each describe a full page as a set of flags, and Apply writes every group from it, so no
 * row of the previous page stays visible.
 */
#include "game/editor/KeyboardController.h"

namespace {
void Show(const vel::Ref<vel::Node>& n, bool on) {
    if (auto* node = n.Get()) node->SetActive(on);
}
}  // namespace

void KeyboardController::OnCreate() {
    if (!instance) {
        instance = this;
        return;
    }
    if (instance.Get() != this) vel::Destroy(&node());
}

void KeyboardController::OnDestroy() {
    // A duplicate that destroys itself also gets here; the comparison keeps it from clearing the
    // registered instance.
    if (instance.Get() == this) instance.Reset();
}

void KeyboardController::ShowSmallLetters() {
    isSmallLettersShown = true;
    Apply({true, false, false, false, false, true, false, false});
}

void KeyboardController::ShowCapitalLetters() {
    isSmallLettersShown = false;
    Apply({false, true, false, false, false, true, false, false});
}

void KeyboardController::ShowSpecialCharsNum() {
    // The letter case is read but not changed: coming from capitals, the flag is false, so the way
    // back is actionCapitalLetters.
    Apply({false, false, true, true, false, false, isSmallLettersShown, !isSmallLettersShown});
}

void KeyboardController::ShowSpecialChars() {
    Apply({false, false, true, false, true, false, isSmallLettersShown, !isSmallLettersShown});
}

void KeyboardController::Apply(const Pages& p) {
    for (auto* row : {&smallAlphaRow1, &smallAlphaRow2, &smallAlphaRow3}) Show(*row, p.small);
    for (auto* row : {&capitalAlphaRow1, &capitalAlphaRow2, &capitalAlphaRow3}) Show(*row, p.capital);
    Show(numbers, p.numbers);
    Show(splCharsNum1, p.specialNum);
    Show(splCharsNum2, p.specialNum);
    Show(splChars1, p.special);
    Show(splChars2, p.special);
    Show(actionNumbers, p.toNumbers);
    Show(actionSmallLetters, p.toSmall);
    Show(actionCapitalLetters, p.toCapital);
}
