#pragma once
// AddDemoCameraFeed: puts a live camera picture into a scene, for the demo
// scene and for a quick look at the cameras switch. Needs a Platform on the
// engine; without a camera (--cameras none) the node is there and draws nothing.
//
//   vel::platform::AddDemoCameraFeed(nullptr, {3.2f, -4.0f}, 3.2f);

#include "engine/core/Math.h"

namespace vel {
class Node;
}

namespace vel::platform {

class CameraFeedRenderer;

// A node "CameraFeed" under `parent` (null: a root) at `position` (world
// units), `width` units wide with the feed's 4:3 shape, showing the back
// camera (or the only one). Returns its renderer.
CameraFeedRenderer* AddDemoCameraFeed(Node* parent, Vec2 position, float width, int sortingOrder = 10);

}  // namespace vel::platform
