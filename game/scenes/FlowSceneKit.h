#pragma once
// FlowSceneKit: what the flow scenes share — the scene canvas (an overlay of
// the 1080x1920 reference on the "UI" layer) with its backdrop, and the
// scene's panel registry, which always knows the connectivity panel.

#include <string>
#include <vector>

namespace vel {
class Node;
class Template;
}  // namespace vel
class FrameManager;

namespace FlowSceneKit {

// The scene's canvas "Canvas" with a full-screen backdrop: a picture path
// (Resources) or, when empty or missing, cream.
vel::Node* SceneCanvas(const std::string& backdropPicture = {}, int sortingOrder = 10);
// The registry "FrameManager" filling `canvas`; ConnectFrame's template is
// added to `frames`.
FrameManager* Registry(vel::Node* canvas, std::vector<const vel::Template*> frames,
                       const vel::Template* first = nullptr);

}  // namespace FlowSceneKit
