#pragma once
// KeyboardController: switches the flower keyboard between its pages.
//
// Pages: small letters, capitals, the number page (digits and the first
// special rows) and the second special page (digits and the second special
// rows). The page keys lead from a letter page to the number page
// (actionNumbers) and from the number and special pages back to the letter
// case shown last (actionSmallLetters or actionCapitalLetters).
//
// - Instance: the one switcher of the scene; a second one destroys its own
//   node when it is created. Cleared when the registered one goes.
// - The page shown before any page key is pressed is the one the keyboard
//   was built with.
// - Groups and keys not set are skipped.

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

class KeyboardController : public vel::Component {
  public:
    static KeyboardController* Instance() { return instance.Get(); }

    vel::Ref<vel::Node> smallAlphaRow1, smallAlphaRow2, smallAlphaRow3;
    vel::Ref<vel::Node> capitalAlphaRow1, capitalAlphaRow2, capitalAlphaRow3;
    vel::Ref<vel::Node> numbers;
    vel::Ref<vel::Node> splCharsNum1, splCharsNum2;
    vel::Ref<vel::Node> splChars1, splChars2;
    vel::Ref<vel::Node> actionNumbers, actionCapitalLetters, actionSmallLetters;
    bool isSmallLettersShown = true;  // the letter case shown last

    void ShowSmallLetters();
    void ShowCapitalLetters();
    void ShowSpecialCharsNum();
    void ShowSpecialChars();

    void OnCreate() override;
    void OnDestroy() override;

  private:
    struct Pages {
        bool small, capital, numbers, specialNum, special, toNumbers, toSmall, toCapital;
    };
    void Apply(const Pages& p);

    inline static vel::Ref<KeyboardController> instance;
};
