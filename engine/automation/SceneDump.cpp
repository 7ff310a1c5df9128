/*
 * Turns live node trees into JSON and answers where a node sits on the screen and which active
 * node has a given name. Describe gathers what a node's components report, and both the dump and
 * ScreenCentre build on it. Described rects count y from the bottom; NodeJson flips them for the
 * output, while ScreenCentre leaves them as they are.
 */
#include "engine/automation/SceneDump.h"

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace vel {

namespace {

Json NodeJson(const Node& n, float screenHeight) {
    Json j;
    j["name"] = n.name();
    j["active"] = n.activeInHierarchy();
    const NodeDescription d = SceneDump::Describe(n);
    if (d.screenRect) {
        const ScreenRect& r = *d.screenRect;
        // A rect at y 100 with height 200 on a 1920 high screen has its top edge 300 above the
        // bottom, so it is written with y 1620.
        j["rect"] = Json::array({r.x, screenHeight - (r.y + r.height), r.width, r.height});
    } else {
        j["rect"] = nullptr;
    }
    j["text"] = d.text ? Json(*d.text) : Json(nullptr);
    j["picture"] = d.picture ? Json(*d.picture) : Json(nullptr);
    Json kids = Json::array();
    for (size_t i = 0; i < n.childCount(); ++i) kids.push_back(NodeJson(*n.child(i), screenHeight));
    j["children"] = std::move(kids);
    return j;
}

}  // namespace

NodeDescription SceneDump::Describe(const Node& node) {
    NodeDescription d;
    for (size_t i = 0; i < node.componentCount(); ++i)
        if (auto* desc = dynamic_cast<const Describable*>(node.component(i))) desc->Describe(d);
    return d;
}

std::optional<Vec2> SceneDump::ScreenCentre(const Node& node) {
    const NodeDescription d = Describe(node);
    if (d.screenRect) return Vec2{d.screenRect->centerX(), d.screenRect->centerY()};
    auto* rs = Engine::Get().Service<RenderSystem>();
    // Without a described rect, both a RenderSystem and a camera for the node's layer are needed;
    // otherwise there is no answer.
    const Camera* cam = rs ? rs->CameraShowing(node.layer()) : nullptr;
    if (!cam) return std::nullopt;
    const Vec3 p = cam->WorldToScreenPoint(node.transform().position());
    return Vec2{p.x, p.y};
}

Node* SceneDump::FindActive(const Engine& engine, const std::string& name) {
    Node* found = nullptr;
    engine.ForEachActiveNode([&](Node& n) {
        // The callback cannot stop the walk, so the found check keeps later nodes of the same name
        // from replacing the first.
        if (!found && n.name() == name) found = &n;
    });
    return found;
}

std::string SceneDump::ToJson(const Engine& engine) {
    auto& e = const_cast<Engine&>(engine);
    auto* rs = e.Service<RenderSystem>();
    const int w = rs ? rs->screenWidth() : e.app().screenWidth;
    const int h = rs ? rs->screenHeight() : e.app().screenHeight;
    Json root;
    root["screen"] = Json::array({w, h});
    Json scenes = Json::array();
    for (Scene* s : e.scenes().loadedScenes()) {
        // Only the kept scene is left out when empty; another scene without roots still appears,
        // with an empty nodes array.
        if (s == &e.scenes().keptScene() && s->rootCount() == 0) continue;
        Json sj;
        sj["name"] = s->name();
        Json nodes = Json::array();
        for (Node* r : s->roots()) nodes.push_back(NodeJson(*r, float(h)));
        sj["nodes"] = std::move(nodes);
        scenes.push_back(std::move(sj));
    }
    root["scenes"] = std::move(scenes);
    return root.dump(1);
}

}  // namespace vel
