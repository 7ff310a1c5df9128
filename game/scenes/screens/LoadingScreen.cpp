/*
 * Builds the persistent loading overlay and returns its SceneLoaderManager with the references
 * filled in. The fade cover and the background are siblings under one canvas, so either can be
 * switched without the other. Within the background, the launch group and the spinner are siblings
 * too. The cover and the spinner start inactive, while the background and the launch group are
 * left active.
 */
#include "game/scenes/screens/LoadingScreen.h"

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/launch/SceneLoaderManager.h"
#include "game/core/SlicedFilledImage.h"
#include "game/scenes/PanelKit.h"
#include "game/ui/SpineUIBase.h"

namespace LoadingScreen {

using namespace PanelKit;
using vel::Node;
namespace ui = vel::ui;

namespace {

// Turns the loading spinner on unscaled time (it also turns while the game's time stands still).
class LoadingSpinner : public vel::Component {
  public:
    // At 300 degrees a second a full turn takes 1.2 seconds; the sign sets the direction.
    float degreesPerSecond = -300;
    void OnFrame() override {
        transform().SetLocalRotation(transform().localRotation() + degreesPerSecond * vel::Time::unscaledDeltaTime());
    }
};

}  // namespace

SceneLoaderManager* Build(Node* parent) {
    Node* host = Node::Create("SceneLoaderManager", parent);
    host->SetLayer(vel::Layers::IndexOf("UI"));
    auto* canvas = host->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 1000;  // over every scene's canvas and popup
    host->AddComponent<ui::CanvasScaler>();
    host->AddComponent<ui::RectTransform>();
    auto* loader = host->AddComponent<SceneLoaderManager>();

    Node* fade = FillNode("fade", host);
    // Starts fully transparent, and its node is switched off below, so it blocks no input until it
    // is activated.
    auto* cover = AddPicture(fade, "Pixel", {0, 0, 0, 0});  // takes the pointer while shown
    fade->SetActive(false);

    Node* background = FillNode("background", host);
    // Groups the logo, track and status line, so that one SetActive hides them all.
    Node* bar = FillNode("loadingBar", background);

    Node* logo = UiNode("logoSpine", bar);
    PlaceBox(logo, {160, 560, 760, 460});
    SpineUIBase* spine = nullptr;
    // The skeleton component comes back through the last argument and is passed to the loader
    // below.
    AddSkeleton(logo, "Spine/Logo", &spine);

    Node* track = UiNode("Progress_Track", bar);
    PlaceBox(track, {140, 1500, 800, 56});
    AddPicture(track, "Progress_Track")->SetRaycastTarget(false);
    Node* fill = FillNode("runningBar", track);
    auto* running = fill->AddComponent<SlicedFilledImage>();
    running->SetSprite(UiSprite("Progress_Fill"));
    // The bar starts empty and grows as the fill amount goes from 0 towards 1.
    running->SetFillAmount(0);
    running->SetRaycastTarget(false);

    Node* status = UiNode("txt_Content", bar);
    PlaceBox(status, {90, 1580, 900, 60});
    auto* label = AddLabel(status, "Loading", 40, kPlum);

    // A child of the background and not of the launch group, so it can turn while that group is
    // hidden.
    Node* circle = UiNode("loadingCircle", background);
    // Centred on the 1080 wide reference: 476 + 128 / 2 = 540.
    PlaceBox(circle, {476, 1576, 128, 128});
    AddPicture(circle, "Spinner")->SetRaycastTarget(false);
    circle->AddComponent<LoadingSpinner>();
    circle->SetActive(false);

    loader->fade = cover;
    loader->background = background;
    loader->txt_Content = label;
    loader->runningBar = running;
    loader->timeLoadBase = 1;
    loader->logoSpine = spine;
    loader->loadingCircle = circle;
    loader->loadingBar = bar;
    return loader;
}

}  // namespace LoadingScreen
