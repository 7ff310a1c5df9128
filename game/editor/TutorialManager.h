#pragma once
// TutorialManager: the first-run walk-through. It lives on its own overlay
// canvas across scene loads (the launch builds it under the persistent
// GameManager only while the player record's isTutorial is false) and points
// at one control at a time; pressing the step's button does the step for the
// player:
//
//   step  shown by              its button
//   0     CheckHomeTutorial     loads "Game"
//   1     CheckGameTutorial1    types "Q" (flowerSprite_Q), then step 2
//   2     CheckGameTutorial2    keyboard to the digits page, then step 3
//   3     CheckGameTutorial3    types "2" (flowerSprite_Number2), then step 4
//   4     CheckGameTutorial4    result screen, gizmo hidden, then step 5
//   5     CheckGameTutorial5    (on showing: the background to the picture
//                               store) saves the picture, then step 6
//   6     CheckGameTutorial6    clears the store's check, loads "Home", step 7
//   7     CheckGameTutorial7    opens the collection browser; isTutorial true
//
// Step 0 needs isTutorial false and shows once per run (isFirstStep); step 1
// needs isTutorial false. Skip sets isTutorial and hides the overlay. The
// flag is written into the record in memory; the data store saves it.
// Showing step i: the overlay and step object i are shown and its first child
// pops from scale 2 to 1 (in-out-bounce, 1 s for steps 0 and 1, else 0.5 s).
// Hiding step i: the overlay and step object i are hidden. Skip sits in the
// overlay's top-right corner (the top-left one when the pointed control is
// there), over every step; the step's hand ("Hand", bobbing at the spot's
// lower right corner) moves to the lower left one when it would leave the
// screen, and beside the spot when below it would meet the hint or sink
// into the banner area.
//
// Pointing: each step names the control it points at (a node path, see
// StepTarget). While a step shows, its object follows that control's screen
// rectangle every frame — the dim leaves a hole over it and the step's button
// covers it — so a control that moves, or a scene that is still loading,
// never leaves the button astray; until the control exists the step sits at
// its authored place.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace vel::ui {
class Button;
class Canvas;
class RectTransform;
}  // namespace vel::ui

// Where a step points: the control found by `path` (node names, each looked
// for below the one before, the first anywhere in the loaded scenes), and
// the parts of the step object that follow it.
struct StepTarget {
    std::vector<std::string> path;
    vel::Ref<vel::ui::RectTransform> hole;     // placed over the control
    vel::Ref<vel::ui::RectTransform> pointer;  // hand and hint: beside the control
};

class TutorialManager : public vel::Component {
  public:
    static constexpr int kStepCount = 8;
    static TutorialManager* Instance() { return instance.Get(); }

    vel::Ref<vel::Node> tutorialCanvas;
    vel::Ref<vel::ui::Button> skipBtn;
    std::vector<vel::Ref<vel::Node>> listTutorial;  // the 8 step objects
    bool isFirstStep = false;
    vel::Ref<vel::ui::Button> btn_playTutorial, btn_gameTutorial1, btn_gameTutorial2, btn_gameTutorial3,
        btn_gameTutorial4, btn_gameTutorial5, btn_gameTutorial6, btn_collectionTutorial;
    std::shared_ptr<vel::Sprite> flowerSprite_Q, flowerSprite_Number2;
    std::vector<StepTarget> stepTargets;  // one per step, optional

    void Setup();
    void CheckHomeTutorial();
    void CheckGameTutorial1();
    void CheckGameTutorial2();
    void CheckGameTutorial3();
    void CheckGameTutorial4();
    void CheckGameTutorial5();
    void CheckGameTutorial6();
    void CheckGameTutorial7();

    void OnSkipBtn();
    void OnPlayTutorialBtn();
    void OnGameTutorial1Btn();
    void OnGameTutorial2Btn();
    void OnGameTutorial3Btn();
    void OnGameTutorial4Btn();
    void OnGameTutorial5Btn();
    void OnGameTutorial6Btn();
    void OnCollectionTutorial();

    // The step shown now, or -1.
    int CurrentStep() const { return currentStep; }
    // Puts the shown step over its control (every frame while one shows).
    void FollowTarget();

    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

  private:
    void ShowStep(int i);
    // The hint beside a spot centred at `spotCentre` of an `area` (centre
    // origin, y up), the hand at a corner of the spot that keeps it on the
    // screen, and Skip in a top corner clear of the spot.
    void PlaceHint(const StepTarget& target, vel::Vec2 spotCentre, vel::Vec2 area);
    void HideStep(int i);
    static bool IsTutorialDone();
    static void SetTutorialDone();

    int currentStep = -1;
    inline static vel::Ref<TutorialManager> instance;
};
