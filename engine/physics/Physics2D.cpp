/*
 * Answers point queries by walking the active nodes and testing their hit boxes, with the cheap
 * filters in Accepts run before the geometric test.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/HitBox2D.h"

namespace vel {

namespace {
bool Accepts(const HitBox2D& box, const Node& node, const HitQuery& query) {
    if (!box.enabled()) return false;
    if (box.isTrigger && !query.includeTriggers) return false;
    const int layer = node.layer();
    // The range check comes first because shifting by a negative or too large count is undefined.
    // Layer 3 tests mask bit 8.
    return layer >= 0 && layer < Layers::kCount && (query.layerMask & (1u << layer)) != 0;
}
}  // namespace

std::vector<HitBox2D*> Physics2D::OverlapPointAll(Vec2 worldPoint, HitQuery query) {
    std::vector<HitBox2D*> hits;
    if (!Engine::Exists()) return hits;
    Engine::Get().ForEachActiveNode([&](Node& node) {
        for (size_t i = 0; i < node.componentCount(); ++i) {
            auto* box = dynamic_cast<HitBox2D*>(node.component(i));
            if (box && box->IsAlive() && Accepts(*box, node, query) && box->OverlapPoint(worldPoint))
                hits.push_back(box);
        }
    });
    return hits;
}

// Gathers all hits before taking the first, so it costs as much as the full query.
HitBox2D* Physics2D::OverlapPoint(Vec2 worldPoint, HitQuery query) {
    auto hits = OverlapPointAll(worldPoint, query);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace vel
