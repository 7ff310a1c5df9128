/*
 * Builds the part a flow scene starts from: SceneCanvas makes the canvas with its backdrop, and
 * Registry then hangs the panel registry under the canvas it is given.
 */
#include "game/scenes/FlowSceneKit.h"

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/FlowPanels.h"
#include "game/scenes/PanelKit.h"
#include "game/ui/FrameManager.h"

namespace FlowSceneKit {

vel::Node* SceneCanvas(const std::string& backdropPicture, int sortingOrder) {
    vel::Node* canvasNode = vel::Node::Create("Canvas");
    canvasNode->SetLayer(vel::Layers::IndexOf("UI"));
    canvasNode->AddComponent<vel::ui::Canvas>()->sortingOrder = sortingOrder;
    canvasNode->AddComponent<vel::ui::CanvasScaler>();
    canvasNode->AddComponent<vel::ui::RectTransform>();
    vel::Node* backdrop = PanelKit::FillNode("Backdrop", canvasNode);
    auto* image = backdrop->AddComponent<vel::ui::Image>();
    // Full-screen and only decoration, so it must not catch touches.
    image->SetRaycastTarget(false);
    if (!backdropPicture.empty()) image->SetSprite(vel::Resources::Load<vel::Sprite>(backdropPicture));
    // Tests the sprite rather than the path, so a picture that fails to load gets the same
    // fallback as an empty path.
    if (!image->sprite()) image->SetColor(PanelKit::kCream);
    return canvasNode;
}

FrameManager* Registry(vel::Node* canvas, std::vector<const vel::Template*> frames, const vel::Template* first) {
    vel::Node* host = PanelKit::FillNode("FrameManager", canvas);
    auto* manager = host->AddComponent<FrameManager>();
    // `frames` is the function's own copy, so the caller's list stays as it was; the level menu's
    // one template becomes two here.
    frames.push_back(FlowPanels::ConnectFrameTemplate());
    manager->lstFrameCollectes = std::move(frames);
    manager->firstFrame = first;
    return manager;
}

}  // namespace FlowSceneKit
