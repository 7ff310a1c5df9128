/*
 * Builds a node with a camera renderer on it, leaving the renderer's other settings at their
 * defaults.
 */
#include "engine/platform/DemoCameraFeed.h"

#include "engine/core/Node.h"
#include "engine/platform/CameraFeedRenderer.h"

namespace vel::platform {

CameraFeedRenderer* AddDemoCameraFeed(Node* parent, Vec2 position, float width, int sortingOrder) {
    Node* node = Node::Create("CameraFeed", parent);
    node->transform().SetLocalPosition({position.x, position.y, 0});
    auto* view = node->AddComponent<CameraFeedRenderer>();
    // Height follows from the 4:3 shape: 3.2 wide gives 2.4 high.
    view->size = {width, width * 0.75f};
    view->sortingOrder = sortingOrder;
    return view;
}

}  // namespace vel::platform
