#pragma once
// UIMesh: the triangles of one graphic in its node's local space (y up),
// built once and kept until the graphic or its rect changes. Vertex colours
// are multiplied with the graphic's colour and the input groups' alpha when
// drawn, so colour tweens never rebuild meshes.

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace vel::ui {

struct UIVertex {
    Vec2 position;  // local space
    Vec2 uv;        // 0..1, origin top-left of the texture
    Color color = Color::White();
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;  // three per triangle

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    // A quad over `r`; uvMin is the uv at the rect's top-left, uvMax at its bottom-right.
    void AddQuad(const Rect& r, Vec2 uvMin, Vec2 uvMax, Color c = Color::White()) {
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({{r.x, r.y}, {uvMin.x, uvMax.y}, c});            // bottom-left
        vertices.push_back({{r.x, r.yMax()}, {uvMin.x, uvMin.y}, c});       // top-left
        vertices.push_back({{r.xMax(), r.yMax()}, {uvMax.x, uvMin.y}, c});  // top-right
        vertices.push_back({{r.xMax(), r.y}, {uvMax.x, uvMax.y}, c});       // bottom-right
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
};

}  // namespace vel::ui
