/*
 * Gives a drawn element its rect and a cached mesh: Mesh() runs BuildMesh again only after
 * SetMeshDirty() or when the rect's version has changed.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace vel::ui {

void Graphic::OnCreate() {
    if (!node().GetComponent<RectTransform>()) node().AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() {
    auto* rt = node().GetComponent<RectTransform>();
    // Covers a node that has lost its RectTransform since OnCreate, so the returned reference has
    // something to point to.
    if (!rt) rt = node().AddComponent<RectTransform>();
    return *rt;
}

const UIMesh& Graphic::Mesh() {
    RectTransform& rt = rectTransform();
    const Rect r = rt.rect();
    if (meshDirty_ || meshRectVersion_ != rt.rectVersion()) {
        mesh_.Clear();
        BuildMesh(mesh_, r);
        meshDirty_ = false;
        meshRectVersion_ = rt.rectVersion();
        ++meshBuilds_;
    }
    return mesh_;
}

bool Graphic::HitTest(Vec2 local) { return rectTransform().rect().Contains(local); }

}  // namespace vel::ui
