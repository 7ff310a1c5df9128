#pragma once
// Renderable: a component that a camera draws — sprite renderers, skeletons,
// canvases drawn by a camera. The render system gathers the enabled ones of the
// active nodes when it draws a frame and, for each camera whose culling mask holds the node's layer, draws them
// sorted by (sorting layer order, sorting order, then scene order).
//
// Draw receives a DrawContext: the device, the matrix from world to target
// pixels (origin top-left), the camera (null for screen overlays) and the
// target's size.
//
// Screen overlays (UI canvases drawn over everything) return true from
// IsScreenOverlay: cameras skip them, and after every camera they are drawn
// onto the virtual screen, sorted the same way, with worldToTarget mapping
// screen pixels (origin bottom-left) to target pixels.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace vel {

class Camera;

struct DrawContext {
    RenderDevice& device;
    Affine2 worldToTarget;  // world units to target pixels (y flipped)
    const Camera* camera = nullptr;
    int targetWidth = 0;
    int targetHeight = 0;
};

class Renderable : public Component {
  public:
    std::string sortingLayerName = "Default";  // a name of SortingLayers; unknown names draw as "Default"
    int sortingOrder = 0;                      // within the sorting layer, higher draws later (on top)

    virtual void Draw(DrawContext& context) = 0;
    // True for renderables drawn on the screen after every camera (UI overlays).
    virtual bool IsScreenOverlay() const { return false; }
};

}  // namespace vel
