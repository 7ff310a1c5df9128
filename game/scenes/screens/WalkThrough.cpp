/*
 * Builds the node tree of a step-by-step tutorial overlay and hands its parts to a TutorialManager
 * component. Build makes the canvas, then runs BuildStep once for each row of kSteps. BuildStep
 * lays out one hole with its dim, frame, button, hand and hint, stores the button through a
 * reference to a field of the manager, and appends to stepTargets. The step index ties these
 * together: kSteps, the buttons array, listTutorial and stepTargets have to keep the same order.
 */
#include "game/scenes/screens/WalkThrough.h"

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/editor/TutorialManager.h"
#include "game/scenes/PanelKit.h"

namespace WalkThrough {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

namespace {

// One step's data. buttonName becomes the name of the node that carries the step's button; path
// gives node names, with the frame first where there are two.
struct StepLayout {
    const char* buttonName;
    std::vector<std::string> path;  // the control pointed at
    Box fallback;                   // where the control sits in the reference layout
    const char* hint;
};

// Row i describes Step_i, so a new row needs an entry at the same place in Build's buttons array
// and a larger kStepCount. If kStepCount outgrew the rows, the rest would be zeroed and their
// buttonName null.
const StepLayout kSteps[TutorialManager::kStepCount] = {
    {"btn_playTutorial",
     {"HomeFrame", "btn_Play"},
     Box::Around({540, 1265}, {640, 170}),
     "Let's make your first bouquet! Tap Play."},
    {"btn_gameTutorial1",
     {"KeyButton_Q"},
     Box::Around({80, 1490}, {100, 110}),
     "Every key is a flower. Tap Q to add one."},
    {"btn_gameTutorial2", {"actionNumbers"}, Box::Around({90, 1700}, {150, 110}), "Tap here to find the digits."},
    {"btn_gameTutorial3", {"KeyButton_Number2"}, Box::Around({190, 1490}, {100, 110}), "Now tap 2 for another flower."},
    {"btn_gameTutorial4", {"GameFrame", "doneBtn"}, Box::Around({920, 94}, {240, 120}), "Lovely! Tap Done to finish."},
    {"btn_gameTutorial5",
     {"WinFrame", "saveBtn"},
     Box::Around({631, 1655}, {420, 150}),
     "Save the picture of your bouquet."},
    {"btn_gameTutorial6", {"WinFrame", "homeBtn"}, Box::Around({100, 100}, {120, 120}), "Saved! Let's go back home."},
    {"btn_collectionTutorial",
     {"HomeFrame", "btn_Collection"},
     Box::Around({540, 1460}, {560, 140}),
     "Your saved bouquets live here. Have a look!"},
};

// A dim strip along one edge of the spot, reaching far off screen.
void DimEdge(Node* spot, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    Node* n = UiNode(name, spot);
    auto* rt = n->GetComponent<ui::RectTransform>();
    // Anchored to the spot's own edge, so the strip follows when the spot is moved or resized.
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetOffsetMin(offsetMin);
    rt->SetOffsetMax(offsetMax);
    AddPicture(n, "Pixel", kDim);  // takes the pointer: only the step's button and Skip react
}

// Besides returning the step's node, this fills button and appends one entry to
// manager.stepTargets, so it has to run once a step, in index order.
Node* BuildStep(TutorialManager& manager, Node* canvas, int i, vel::Ref<ui::Button>& button) {
    const StepLayout& layout = kSteps[i];
    Node* step = FillNode("Step_" + std::to_string(i), canvas);
    Node* spot = UiNode("spot", step);  // first child: the one that pops in
    // The reference place is where the spot starts; the rest of the step hangs from the spot and
    // moves with it.
    PlaceBox(spot, layout.fallback);
    constexpr float far = 4000;
    // Top and bottom run the full width, while left and right are only as tall as the spot, so no
    // two strips overlap and the tint stays even. Around a 640x170 spot the top strip is 8640x4000
    // and the left one 4000x170.
    DimEdge(spot, "DimTop", {0, 1}, {1, 1}, {-far, 0}, {far, far});
    DimEdge(spot, "DimBottom", {0, 0}, {1, 0}, {-far, -far}, {far, 0});
    DimEdge(spot, "DimLeft", {0, 0}, {0, 1}, {-far, 0}, {0, 0});
    DimEdge(spot, "DimRight", {1, 0}, {1, 1}, {0, 0}, {far, 0});

    Node* ring = UiNode("Ring", spot);
    auto* ringRect = ring->GetComponent<ui::RectTransform>();
    ringRect->Stretch();
    // The frame stands 14 outside the spot on each side: 128x138 around a 100x110 key. Its centre
    // is not filled, which leaves the control visible.
    ringRect->SetOffsetMin({-14, -14});
    ringRect->SetOffsetMax({14, 14});
    auto* ringImage = AddPicture(ring, "Gizmo_Frame");
    ringImage->SetRaycastTarget(false);
    ringImage->SetFillCenter(false);

    Node* press = FillNode(layout.buttonName, spot);
    // An invisible image over the whole hole gives the button an area to be pressed.
    press->AddComponent<ui::Image>()->SetColor(vel::Color::Clear());
    auto* pressButton = press->AddComponent<ui::Button>();
    pressButton->transition = ui::Button::Transition::None;
    button = pressButton;

    // The hand's place by the spot (the walk-through moves it to keep it on
    // the screen); the picture bobs inside it.
    Node* hand = UiNode("Hand", spot);
    Place(hand, {10, -30}, {128, 128}, {1, 0});
    Node* handPicture = FillNode("HandPicture", hand);
    AddIcon(handPicture, "Hand");
    // Unscaled time keeps the hand moving while the game's time is stopped.
    vel::ui::TweenAnchoredPosition(*handPicture->GetComponent<ui::RectTransform>(), {20, -30}, 0.6f)
        .SetEase(vel::Ease::InOutSine)
        .SetLoops(-1, true)
        .SetUnscaled(true)
        .SetTarget(*handPicture);

    Node* hint = UiNode("Hint", spot);
    Place(hint, {0, 40}, {760, 150}, {0.5f, 1});
    AddPicture(hint, "Panel_Cream");
    Node* text = UiNode("Text", hint);
    Place(text, {0, 0}, {700, 130});
    AddLabel(text, layout.hint, 42, kPlum, ui::TextAnchor::MiddleCenter, true);

    StepTarget target;
    target.path = layout.path;
    // Here pointer is the hint's rectangle, not the hand's.
    target.hole = spot->GetComponent<ui::RectTransform>();
    target.pointer = hint->GetComponent<ui::RectTransform>();
    manager.stepTargets.push_back(std::move(target));
    return step;
}

}  // namespace

Node* Build(Node* parent) {
    Node* root = Node::Create("TutorialManager", parent);
    auto* manager = root->AddComponent<TutorialManager>();
    Node* canvasNode = Node::Create("tutorialCanvas", root);
    canvasNode->SetLayer(vel::Layers::IndexOf("UI"));
    auto* canvas = canvasNode->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 400;  // over every screen and popup of the scenes it walks through
    canvasNode->AddComponent<ui::CanvasScaler>();
    canvasNode->AddComponent<ui::RectTransform>();
    manager->tutorialCanvas = canvasNode;

    // Addresses of the manager's own fields, in the order of kSteps; BuildStep writes each button
    // straight into its field.
    vel::Ref<ui::Button>* buttons[] = {&manager->btn_playTutorial,  &manager->btn_gameTutorial1,
                                       &manager->btn_gameTutorial2, &manager->btn_gameTutorial3,
                                       &manager->btn_gameTutorial4, &manager->btn_gameTutorial5,
                                       &manager->btn_gameTutorial6, &manager->btn_collectionTutorial};
    for (int i = 0; i < TutorialManager::kStepCount; ++i)
        manager->listTutorial.emplace_back(BuildStep(*manager, canvasNode, i, *buttons[i]));

    // Skip rides on the shown step's hint (the manager moves it there).
    manager->skipBtn = PillButton(canvasNode, "skipBtn", "Button_White", {0, 0}, {200, 90}, "Skip", {}, kPlum);
    // These two flowers match the keys that steps 1 and 3 point at, Q and Number2.
    manager->flowerSprite_Q = AssetSprite("Sprites/Flowers/Theme1/Flower_1_Q");
    manager->flowerSprite_Number2 = AssetSprite("Sprites/Flowers/Theme1/Flower_1_Number2");
    return root;
}

}  // namespace WalkThrough
