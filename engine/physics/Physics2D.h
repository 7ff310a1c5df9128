#pragma once
// Physics2D: point queries against the hit boxes of the loaded scenes.
//
// Order of results (stable, the same for the same scene tree): scene order,
// depth first — loaded scenes in load order with the kept-across-loads scene
// last, roots by sibling index, a parent before its children, children by
// sibling index, and on one node its boxes in the order they were added.
// Callers that want "the top-most" pick by their own rule (drawing order);
// ties then go to the first result.
//
// Only enabled boxes on active nodes whose layer is in the mask are returned.
// Cost: one walk over every active node of the loaded scenes per call, so it
// suits a query per touch, not per object per frame.

#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace vel {

class HitBox2D;

struct HitQuery {
    unsigned layerMask = Layers::kEverything;
    bool includeTriggers = true;
};

class Physics2D {
  public:
    // Every box containing the world point, in the order above.
    static std::vector<HitBox2D*> OverlapPointAll(Vec2 worldPoint, HitQuery query = {});
    static std::vector<HitBox2D*> OverlapPointAll(Vec2 worldPoint, unsigned layerMask) {
        return OverlapPointAll(worldPoint, HitQuery{layerMask, true});
    }
    // The first of those, or null.
    static HitBox2D* OverlapPoint(Vec2 worldPoint, HitQuery query = {});
};

}  // namespace vel
