/*
 * Queues builders for the demo scene, with the compile-time layer switches deciding which. Nothing
 * is created while AddDemoExtras runs: the lambdas are stored and run, in the order added, each
 * time the scene is built, after its own nodes. Call it once, as the list only grows and a second
 * call would build each part twice.
 */
#include "app/DemoExtras.h"

#include "app/DemoScene.h"
#include "engine/core/Engine.h"

#ifdef VELUMBRA_HAS_VEL_UI
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "app/DemoWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#endif
#ifdef VELUMBRA_HAS_VEL_PLATFORM
#include "engine/platform/DemoCameraFeed.h"
#include "engine/sdk/DemoAds.h"
#endif

#if defined(VELUMBRA_HAS_VEL_UI) && defined(VELUMBRA_HAS_VEL_PLATFORM)
namespace {
// A pill button at the top of the screen that shows a simulated interstitial.
void AddAdButton() {
    using namespace vel;
    using namespace vel::ui;
    Node* root = Node::Create("DemoAdCanvas");
    // Above the widgets' canvas, which has sorting order 10.
    root->AddComponent<Canvas>()->sortingOrder = 20;
    root->AddComponent<CanvasScaler>();
    Node* node = Node::Create("DemoAdButton", root);
    auto* rt = node->AddComponent<RectTransform>();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Anchor and pivot are both at the top centre, so the -40 below leaves a 40 unit gap above the
    // button's upper edge.
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, -40});
    rt->SetSizeDelta({420, 110});
    node->AddComponent<ui::Image>()->SetColor({0.36f, 0.27f, 0.55f, 1});
    node->AddComponent<Button>()->onClick.AddListener([] { vel::sdk::ShowDemoInterstitial(); });
    Node* labelNode = Node::Create("Label", node);
    labelNode->AddComponent<RectTransform>()->Stretch();
    auto* label = labelNode->AddComponent<Text>();
    label->SetText("Show a test ad");
    label->SetFontSize(44);
    label->SetColor(Color::White());
    label->SetAlignment(TextAnchor::MiddleCenter);
    // The label covers the whole button; as a raycast target it would stand between the pointer
    // and the button's image.
    label->SetRaycastTarget(false);
}
}  // namespace
#endif

void AddDemoExtras() {
#ifdef VELUMBRA_HAS_VEL_UI
    vel::AddDemoSceneExtra([](vel::Scene&) { vel::ui::AddDemoWidgets(nullptr); });
#endif
#ifdef VELUMBRA_HAS_VEL_PLATFORM
    // Top right, over the turning flowers: the back camera's picture.
    vel::AddDemoSceneExtra([](vel::Scene&) { vel::platform::AddDemoCameraFeed(nullptr, {2.9f, 5.6f}, 4.2f); });
#endif
#if defined(VELUMBRA_HAS_VEL_UI) && defined(VELUMBRA_HAS_VEL_PLATFORM)
    vel::AddDemoSceneExtra([](vel::Scene&) { AddAdButton(); });
#endif
}
