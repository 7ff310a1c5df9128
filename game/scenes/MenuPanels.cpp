/*
 * Ties each menu panel's template path to its frame class and to the Build function that makes its
 * nodes; the nodes themselves come from the screens' own sources. Scenes take templates from the
 * accessors and put them into a FrameManager's list. BuildPanelHost makes such a registry on a
 * canvas of its own, and RegisterTestScenes uses it to open panels without the rest of the game
 * flow.
 */
#include "game/scenes/MenuPanels.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/TutorialFrame.h"
#include "game/editor/TutorialManager.h"
#include "game/menus/RateFrame.h"
#include "game/menus/SettingFrame.h"
#include "game/menus/WarningFrame.h"
#include "game/photo/CollectionFrame.h"
#include "game/scenes/CoreManagers.h"
#include "game/scenes/PanelKit.h"
#include "game/scenes/screens/CollectionBrowser.h"
#include "game/scenes/screens/IntroPages.h"
#include "game/scenes/screens/RatePanel.h"
#include "game/scenes/screens/SettingsPanel.h"
#include "game/scenes/screens/WalkThrough.h"
#include "game/scenes/screens/WarningPanel.h"
#include "game/ui/FrameManager.h"

namespace MenuPanels {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

// Path, class and Build function must match the accessor below for each entry, since either route
// may be the one that registers the template.
void Register() {
    vel::Templates::Register(vel::Template::Make<SettingFrame>(kSettingFrame, SettingsPanel::Build));
    vel::Templates::Register(vel::Template::Make<WarningFrame>(kWarningFrame, WarningPanel::Build));
    vel::Templates::Register(vel::Template::Make<RateFrame>(kRateFrame, RatePanel::Build));
    vel::Templates::Register(vel::Template::Make<TutorialFrame>(kTutorialFrame, IntroPages::Build));
    vel::Templates::Register(vel::Template::Make<CollectionFrame>(kCollectionFrame, CollectionBrowser::Build));
    vel::Templates::Register(vel::Template::Make<TutorialManager>(kTutorialManager, WalkThrough::Build));
}

const vel::Template* SettingFrameTemplate() {
    return vel::Templates::Ensure<SettingFrame>(kSettingFrame, SettingsPanel::Build);
}
const vel::Template* WarningFrameTemplate() {
    return vel::Templates::Ensure<WarningFrame>(kWarningFrame, WarningPanel::Build);
}
const vel::Template* RateFrameTemplate() { return vel::Templates::Ensure<RateFrame>(kRateFrame, RatePanel::Build); }
const vel::Template* TutorialFrameTemplate() {
    return vel::Templates::Ensure<TutorialFrame>(kTutorialFrame, IntroPages::Build);
}
// Not part of FrameTemplates: the walk-through goes to GameManager::tutorialManager and is not a
// panel of the registry.
const vel::Template* TutorialManagerTemplate() {
    return vel::Templates::Ensure<TutorialManager>(kTutorialManager, WalkThrough::Build);
}
const vel::Template* CollectionFrameTemplate() {
    return vel::Templates::Ensure<CollectionFrame>(kCollectionFrame, CollectionBrowser::Build);
}

// A new panel has to be added here as well as in Register, or the test scenes' registries will not
// contain it.
std::vector<const vel::Template*> FrameTemplates() {
    return {SettingFrameTemplate(), WarningFrameTemplate(), RateFrameTemplate(), TutorialFrameTemplate(),
            CollectionFrameTemplate()};
}

Node* BuildPanelHost(std::vector<const vel::Template*> frames, const vel::Template* first) {
    vel::Engine::BuildScope scope;  // the registry's fields are set before it wakes
    const int uiLayer = vel::Layers::IndexOf("UI");
    Node* canvasNode = Node::Create("Canvas");
    // Set before any child is made, because UiNode copies the parent's layer at creation and does
    // not follow later changes.
    canvasNode->SetLayer(uiLayer);
    auto* canvas = canvasNode->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 10;
    canvasNode->AddComponent<ui::CanvasScaler>();
    canvasNode->AddComponent<ui::RectTransform>();

    Node* background = FillNode("Background", canvasNode);
    // The backdrop ignores the pointer, so it does not catch presses itself.
    AddPicture(background, "Pixel", kCream)->SetRaycastTarget(false);

    Node* host = UiNode("FrameManager", canvasNode);
    host->GetComponent<ui::RectTransform>()->Stretch();
    auto* manager = host->AddComponent<FrameManager>();
    // The list is taken by value and moved, so `frames` must not be read after this.
    manager->lstFrameCollectes = std::move(frames);
    manager->firstFrame = first;
    return canvasNode;
}

void RegisterTestScenes(vel::SceneManager& scenes) {
    // Each starts with the long-lived managers, as a direct start of a game scene does.
    auto panelScene = [&scenes](const char* name, const vel::Template* (*first)()) {
        // `first` is captured by value because this builder runs when the scene loads, long after
        // panelScene has returned. Its template is therefore looked up at that time too, not at
        // registration.
        scenes.Register(name, [first](vel::Scene&) {
            EnsureCoreManagers();
            BuildPanelHost(FrameTemplates(), first ? first() : nullptr);
        });
    };
    panelScene("RateFrameTest", RateFrameTemplate);
    panelScene("CollectionFrameTest", CollectionFrameTemplate);
    panelScene("TutorialFrameTest", TutorialFrameTemplate);
    // A null accessor becomes a null firstFrame.
    panelScene("PanelsTest", nullptr);
}

}  // namespace MenuPanels
