#pragma once
// SceneDump: the loaded scenes' node trees as JSON, for scripts (`dump FILE`)
// and end-to-end tests, and the screen spot of a node (`tapnode NAME`).
//
// {"screen":[1080,1920],
//  "scenes":[{"name":"Demo","nodes":[
//     {"name":"Stage","active":true,"rect":[x,y,w,h]|null,"text":"..."|null,
//      "picture":"Flower_1_Q"|null,"children":[...]}]}]}
// - active: active in the hierarchy.
// - rect: screen pixels from the top-left (script coordinates), from the
//   node's Describable components; null when none tells.
// - Scenes in load order, the kept-across-loads scene last (when it has nodes).

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Describable.h"

namespace vel {

class Engine;
class Node;

class SceneDump {
  public:
    static std::string ToJson(const Engine& engine);
    // What the node's Describable components say about it (first filler wins).
    static NodeDescription Describe(const Node& node);
    // Centre of the node on the screen, origin bottom-left: its described
    // rect, else its world position through the camera showing its layer.
    static std::optional<Vec2> ScreenCentre(const Node& node);
    // The first active node of that name in the loaded scenes, depth first.
    static Node* FindActive(const Engine& engine, const std::string& name);
};

}  // namespace vel
