#pragma once
// Renderable: a component that a camera draws — sprite renderers, skeletons,
// canvases drawn by a camera. The render system gathers the enabled ones of the
// active nodes when it draws a frame and, for each camera whose culling mask holds the node's layer, draws them
// sorted by (sorting layer order, sorting order, then scene order).
//
// Draw receives a DrawContext: the device, the matrix from world to target
// pixels (origin top-left), and helpers that submit quads in world space.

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
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    virtual void Draw(DrawContext& context) = 0;
};

}  // namespace vel
