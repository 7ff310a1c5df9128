/*
 * Walks a node tree from parent to child, passing each element's placed rect down as the rect its
 * children are placed in; a node without a RectTransform passes down a zero rect.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace vel::ui {

namespace {
int g_running = 0;

LayoutGroup* EnabledGroup(Node& n) {
    auto* g = n.GetComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}

void LayoutNode(Node& n, const Rect& parentRect) {
    auto* rt = n.GetComponent<RectTransform>();
    LayoutGroup* group = rt ? EnabledGroup(n) : nullptr;
    Rect own;
    if (rt) {
        // The fit has to come before ApplyLayout, which reads the size it sets.
        if (group) group->FitSize(*rt, parentRect);
        rt->ApplyLayout(parentRect);
        own = rt->rect();
        if (group) group->Arrange(*rt);
    }
    for (size_t i = 0; i < n.childCount(); ++i) {
        Node* c = n.child(i);
        if (c->activeSelf() && !c->destroyed()) LayoutNode(*c, own);
    }
}
}  // namespace

bool LayoutPass::running() { return g_running > 0; }

void LayoutPass::Run(Node& root, const Rect& parentRect) {
    ++g_running;
    LayoutNode(root, parentRect);
    --g_running;
}

}  // namespace vel::ui
