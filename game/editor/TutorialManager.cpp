/*
 * Runs a chain of guided steps over the live screens: a Check method shows a step, the step's
 * button hides it, performs the real action and usually calls the next Check. ShowStep and
 * HideStep keep currentStep, which tells OnLateFrame whether to call FollowTarget. FollowTarget
 * finds the real control by node names, lays the step's hole over it and passes the spot to
 * PlaceHint, which arranges hint, hand and Skip around it. A handler must hide its own step before
 * showing the next, since both share one canvas.
 */
#include "game/editor/TutorialManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/core/Logs.h"
#include "game/editor/GameController.h"
#include "game/editor/KeyboardController.h"
#include "game/menus/PanelFlow.h"
#include "game/photo/CollectionFrame.h"
#include "game/photo/SaveImage.h"
#include "game/photo/WinFrame.h"
#include "game/ui/FrameManager.h"

namespace {

// The first node of that name under `from`, preferring one that is shown.
vel::Node* FindShown(vel::Node* from, const std::string& name, vel::Node*& hidden) {
    // Depth-first search that includes the starting node. A shown match ends it at once; the first
    // inactive match is only remembered in `hidden`, and the search goes on in case a shown node
    // of the same name follows.
    if (from->name() == name) {
        if (from->activeInHierarchy()) return from;
        if (!hidden) hidden = from;
    }
    for (size_t i = 0; i < from->childCount(); ++i)
        if (vel::Node* found = FindShown(from->child(i), name, hidden)) return found;
    return nullptr;
}

// Resolves the names one after another, each search starting from the node found for the name
// before. The result is null unless the last node is active in the hierarchy, so callers never
// point at an invisible control.
vel::Node* FindPath(const std::vector<std::string>& path) {
    if (path.empty() || !vel::Engine::Exists()) return nullptr;
    std::vector<vel::Node*> roots;
    for (vel::Scene* scene : vel::Engine::Get().scenes().loadedScenes())
        for (vel::Node* root : scene->roots()) roots.push_back(root);
    vel::Node* at = nullptr;
    for (const std::string& name : path) {
        vel::Node* hidden = nullptr;
        vel::Node* found = nullptr;
        if (!at) {
            for (vel::Node* root : roots)
                if ((found = FindShown(root, name, hidden))) break;
        } else {
            found = FindShown(at, name, hidden);
        }
        // A shown match wins over a hidden one. Continuing through a hidden node still ends in
        // null, because nothing below an inactive node is active in the hierarchy.
        at = found ? found : hidden;
        if (!at) return nullptr;
    }
    return at && at->activeInHierarchy() ? at : nullptr;
}

GameController* Game() { return GameController::IfPresent(); }
SaveImage* Store() { return SaveImage::IfPresent(); }
FrameManager* Frames() { return FrameManager::IfPresent(); }

}  // namespace

void TutorialManager::OnCreate() {
    // A second manager destroys its own node before Setup, so it binds no buttons and the first
    // one stays registered.
    if (instance && instance.Get() != this) {
        vel::Destroy(&node());
        return;
    }
    instance = this;
    // Only a root node is registered to survive scene loads; a child shares the lifetime of its
    // parent.
    if (!node().parent() && vel::Engine::Exists()) vel::Engine::Get().scenes().KeepAcrossLoads(&node());
    Setup();
}

void TutorialManager::OnDestroy() {
    // The check matters when a duplicate is destroyed: it must not clear the registration of the
    // manager that remains.
    if (instance.Get() == this) instance.Reset();
}

// Brings the overlay to its idle state and binds the buttons. It adds listeners without removing
// earlier ones, so it should run once per object.
void TutorialManager::Setup() {
    for (auto& step : listTutorial)
        if (vel::Node* n = step.Get()) n->SetActive(false);
    if (vel::Node* canvas = tutorialCanvas.Get()) canvas->SetActive(false);
    currentStep = -1;

    vel::Ref<TutorialManager> self(this);
    auto bind = [self](vel::Ref<vel::ui::Button>& button, void (TutorialManager::*handler)()) {
        if (auto* b = button.Get())
            b->onClick.AddListener([self, handler] {
                if (auto* t = self.Get()) (t->*handler)();
            });
    };
    bind(skipBtn, &TutorialManager::OnSkipBtn);
    bind(btn_playTutorial, &TutorialManager::OnPlayTutorialBtn);
    bind(btn_gameTutorial1, &TutorialManager::OnGameTutorial1Btn);
    bind(btn_gameTutorial2, &TutorialManager::OnGameTutorial2Btn);
    bind(btn_gameTutorial3, &TutorialManager::OnGameTutorial3Btn);
    bind(btn_gameTutorial4, &TutorialManager::OnGameTutorial4Btn);
    bind(btn_gameTutorial5, &TutorialManager::OnGameTutorial5Btn);
    bind(btn_gameTutorial6, &TutorialManager::OnGameTutorial6Btn);
    bind(btn_collectionTutorial, &TutorialManager::OnCollectionTutorial);
}

// Without a DataManager the tutorial counts as not done.
bool TutorialManager::IsTutorialDone() {
    DataManager* data = DataManager::Instance();
    return data && data->PlayerData().isTutorial;
}

void TutorialManager::SetTutorialDone() {
    if (DataManager* data = DataManager::Instance()) data->PlayerData().isTutorial = true;
}

// An index out of range or an empty step entry returns before anything changes, so the overlay
// never opens without a step in it.
void TutorialManager::ShowStep(int i) {
    if (i < 0 || i >= static_cast<int>(listTutorial.size())) return;
    vel::Node* step = listTutorial[i].Get();
    if (!step) return;
    if (vel::Node* canvas = tutorialCanvas.Get()) canvas->SetActive(true);
    step->SetActive(true);
    currentStep = i;
    // Skip draws over every step of the overlay.
    if (auto* skip = skipBtn.Get()) skip->node().SetAsLastSibling();
    // First placement from the authored hole position, assuming a 1080 by 1920 area. FollowTarget
    // then replaces it if the control can already be found.
    if (i < static_cast<int>(stepTargets.size()))
        if (auto* spot = stepTargets[i].hole.Get()) PlaceHint(stepTargets[i], spot->anchoredPosition(), {1080, 1920});
    FollowTarget();
    if (step->childCount() == 0) return;
    vel::Node* first = step->child(0);
    first->transform().SetLocalScale({2, 2, 2});
    vel::TweenScale(*first, {1, 1, 1}, i <= 1 ? 1.f : 0.5f).SetEase(vel::Ease::InOutBounce).SetTarget(*first);
}

// The canvas is hidden whatever the index, so calling this after the next ShowStep would hide the
// new step as well. currentStep is cleared only if it still names this step.
void TutorialManager::HideStep(int i) {
    if (vel::Node* canvas = tutorialCanvas.Get()) canvas->SetActive(false);
    if (i >= 0 && i < static_cast<int>(listTutorial.size()))
        if (vel::Node* step = listTutorial[i].Get()) step->SetActive(false);
    if (currentStep == i) currentStep = -1;
}

// Takes the control's screen rectangle from the control's own canvas and converts two opposite
// corners into the hole's parent space through the overlay canvas, so the two canvases may be
// scaled differently. Any missing piece returns early and leaves the hole where it last was.
void TutorialManager::FollowTarget() {
    if (currentStep < 0 || currentStep >= static_cast<int>(stepTargets.size())) return;
    const StepTarget& target = stepTargets[currentStep];
    vel::ui::RectTransform* hole = target.hole.Get();
    vel::Node* control = FindPath(target.path);
    if (!hole || !control) return;
    auto* controlRect = control->GetComponent<vel::ui::RectTransform>();
    vel::ui::Canvas* controlCanvas = controlRect ? vel::ui::Canvas::RootCanvasOf(*control) : nullptr;
    vel::ui::Canvas* overlay = vel::ui::Canvas::RootCanvasOf(hole->node());
    vel::Node* holeParent = hole->node().parent();
    auto* parentRect = holeParent ? holeParent->GetComponent<vel::ui::RectTransform>() : nullptr;
    if (!controlCanvas || !overlay || !parentRect) return;
    const vel::ScreenRect screen = controlCanvas->ScreenRectOf(*controlRect);
    const auto low = overlay->ScreenToLocal(*parentRect, {screen.x, screen.y});
    const auto high = overlay->ScreenToLocal(*parentRect, {screen.x + screen.width, screen.y + screen.height});
    if (!low || !high) return;
    // The hole is anchored at its parent's centre, which is the parent's own origin.
    const vel::Vec2 parentPivotOffset = parentRect->rect().center();
    hole->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    hole->SetAnchoredPosition(
        {(low->x + high->x) / 2 - parentPivotOffset.x, (low->y + high->y) / 2 - parentPivotOffset.y});
    // With both anchors on one point, the size delta is the full size. The absolute values keep it
    // positive if the conversion swaps the corners.
    hole->SetSizeDelta({std::abs(high->x - low->x), std::abs(high->y - low->y)});
    PlaceHint(target, {(low->x + high->x) / 2 - parentPivotOffset.x, (low->y + high->y) / 2 - parentPivotOffset.y},
              parentRect->rect().size());
}

void TutorialManager::PlaceHint(const StepTarget& target, vel::Vec2 spotCentre, vel::Vec2 area) {
    vel::ui::RectTransform* pointer = target.pointer.Get();
    // Without a pointer the hand and Skip are not moved either.
    if (!pointer) return;
    // Above a control in the lower half, else below; always whole on the screen.
    const bool above = spotCentre.y < 0;
    const float halfWidth = pointer->sizeDelta().x / 2;
    const float margin = 24;
    const float minX = -area.x / 2 + margin + halfWidth - spotCentre.x;
    const float maxX = area.x / 2 - margin - halfWidth - spotCentre.x;
    // Shifts the hint sideways just enough to keep the margin. In an area 1080 wide, a 600 wide
    // hint on a spot at x 400 gives minX -616 and maxX -184, so x is -184 and the hint's right
    // edge lands at 516, which is 540 - 24. A hint too wide for the area makes minX exceed maxX,
    // which std::clamp does not allow, so it stays centred on the spot.
    const float x = minX > maxX ? 0 : std::clamp(0.f, minX, maxX);
    pointer->SetAnchors({0.5f, above ? 1.f : 0.f}, {0.5f, above ? 1.f : 0.f});
    // The pivot lies on the hint's edge nearest the spot, so the 40 unit gap holds whatever the
    // hint's height.
    pointer->SetPivot({0.5f, above ? 0.f : 1.f});
    pointer->SetAnchoredPosition({x, above ? 40.f : -40.f});
    vel::ui::RectTransform* spot = target.hole.Get();
    const vel::Vec2 half = spot ? spot->sizeDelta() / 2 : vel::Vec2{};
    // The hand bobs by the lower right corner of the spot (by the lower left
    // one when it would leave the screen), or beside the spot when below it
    // would meet the hint (a control in the upper half) or sink into the
    // banner area. Mirrored on the left, pointing at the control.
    constexpr float kHand = 128, kBob = 30, kBannerBand = 170;
    if (vel::Node* handNode = spot ? spot->node().Find("Hand") : nullptr)
        if (auto* hand = handNode->GetComponent<vel::ui::RectTransform>()) {
            // In an area 1080 wide, a spot centred at 300 with half width 100 needs 300 + 100 +
            // 128 + 30 = 558, past the limit of 516, so the hand goes left.
            const bool right = spotCentre.x + half.x + kHand + kBob <= area.x / 2 - margin;
            // In an area 1920 high, a spot at y -700 with half height 80 would put the hand down
            // to -968, below the limit of -790, so it goes beside the spot.
            const bool roomBelow = spotCentre.y - half.y - kHand - 2 * kBob >= -area.y / 2 + kBannerBand;
            const bool corner = above && roomBelow;
            const vel::Vec2 at{right ? 1.f : 0.f, corner ? 0.f : 0.5f};
            hand->SetAnchors(at, at);
            const float out = corner ? 10 : kHand / 2 + 10;
            // Beside a low control, lifted so the bob stays out of the banner area.
            const float y = corner ? -30.f : (above ? 50.f : 0.f);
            hand->SetAnchoredPosition({right ? out : -out, y});
            // The scale is written in both cases, since the spot can move and a hand mirrored
            // earlier must turn back.
            handNode->transform().SetLocalScale({right ? 1.f : -1.f, 1, 1});
            handNode->SetAsLastSibling();  // over the hint when they meet
        }
    // Skip in a top corner of the overlay, the one away from the spot.
    if (auto* skip = skipBtn.Get())
        if (auto* skipRect = skip->node().GetComponent<vel::ui::RectTransform>()) {
            const vel::Vec2 size = skipRect->sizeDelta();
            constexpr float kTop = 40;
            const float spotTop = spotCentre.y + half.y, spotRight = spotCentre.x + half.x;
            // Skip changes sides only if the spot reaches both its height and its column. With a
            // 200 by 80 Skip in a 1080 by 1920 area, that means a top above 816 and a right edge
            // beyond 292.
            const bool rightTaken =
                spotTop > area.y / 2 - kTop - size.y - margin && spotRight > area.x / 2 - margin - size.x - margin;
            const float side = rightTaken ? 0.f : 1.f;
            skipRect->SetAnchors({side, 1}, {side, 1});
            skipRect->SetPivot({side, 1});
            skipRect->SetAnchoredPosition({rightTaken ? 32.f : -32.f, -kTop});
        }
}

void TutorialManager::OnLateFrame() {
    if (currentStep >= 0) FollowTarget();
}

// ---------------------------------------------------------------- checks

void TutorialManager::CheckHomeTutorial() {
    if (IsTutorialDone() || isFirstStep) return;
    // The flag lives as long as this component, so coming back to the home scene in the same run
    // does not restart the walk-through.
    isFirstStep = true;
    ShowStep(0);
}

void TutorialManager::CheckGameTutorial1() {
    if (IsTutorialDone()) return;
    ShowStep(1);
}

// Steps 2 to 7 do not test the done flag; the button handlers lead into them from step 1.
void TutorialManager::CheckGameTutorial2() { ShowStep(2); }
void TutorialManager::CheckGameTutorial3() { ShowStep(3); }
void TutorialManager::CheckGameTutorial4() { ShowStep(4); }

void TutorialManager::CheckGameTutorial5() {
    if (GameController* game = Game())
        if (SaveImage* store = Store()) store->addTolist(game->nameBG, false);
    ShowStep(5);
}

void TutorialManager::CheckGameTutorial6() { ShowStep(6); }
void TutorialManager::CheckGameTutorial7() { ShowStep(7); }

// ---------------------------------------------------------------- buttons

void TutorialManager::OnSkipBtn() {
    // With the flag set, CheckHomeTutorial and CheckGameTutorial1 return early, so neither entry
    // point reopens the overlay.
    SetTutorialDone();
    if (vel::Node* canvas = tutorialCanvas.Get()) canvas->SetActive(false);
    currentStep = -1;
}

void TutorialManager::OnPlayTutorialBtn() {
    HideStep(0);
    // The next step is not shown from here: CheckGameTutorial1 is a separate entry that tests the
    // done flag again.
    PanelFlow::LoadScene("Game");
}

void TutorialManager::OnGameTutorial1Btn() {
    HideStep(1);
    if (GameController* game = Game()) game->AddLetter("Q", flowerSprite_Q);
    CheckGameTutorial2();
}

void TutorialManager::OnGameTutorial2Btn() {
    HideStep(2);
    if (KeyboardController* keyboard = KeyboardController::Instance()) keyboard->ShowSpecialChars();
    CheckGameTutorial3();
}

void TutorialManager::OnGameTutorial3Btn() {
    HideStep(3);
    if (GameController* game = Game()) game->AddLetter("2", flowerSprite_Number2);
    CheckGameTutorial4();
}

void TutorialManager::OnGameTutorial4Btn() {
    HideStep(4);
    // The frame has to be pushed in this step, because step 5's button looks it up with GetFrame
    // to save the picture.
    if (FrameManager* frames = Frames()) frames->Push<WinFrame>();
    if (GameController* game = Game()) game->EnableObjectController(false);
    CheckGameTutorial5();
}

void TutorialManager::OnGameTutorial5Btn() {
    HideStep(5);
    // If the frame is not there, saving is skipped and the walk-through still moves on to step 6.
    if (FrameManager* frames = Frames())
        if (WinFrame* win = frames->GetFrame<WinFrame>()) win->SaveTextureAsPNG();
    CheckGameTutorial6();
}

void TutorialManager::OnGameTutorial6Btn() {
    if (SaveImage* store = Store()) store->check = false;
    HideStep(6);
    PanelFlow::LoadScene("Home");
    // Step 7 is shown without waiting for the scene; FollowTarget searches again each late frame
    // and moves the hole once the control turns up.
    CheckGameTutorial7();
}

void TutorialManager::OnCollectionTutorial() {
    HideStep(7);
    if (FrameManager* frames = Frames()) frames->Push<CollectionFrame>();
    // Besides Skip, this is the only place that sets the flag, so a walk-through left halfway
    // still counts as not done.
    SetTutorialDone();
}
