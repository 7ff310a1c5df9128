#pragma once
// Rect: an axis-aligned rectangle in some local space, y up (x, y is the
// bottom-left corner). The unit of every UI layout computation.

#include <algorithm>

#include "engine/core/Math.h"

namespace vel::ui {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Point at normalised coordinates (0,0 bottom-left .. 1,1 top-right).
    constexpr Vec2 PointAt(Vec2 n) const { return {x + width * n.x, y + height * n.y}; }
    // Edges are inside (a click exactly on the border hits).
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    // The common part of two rects; an empty rect (width or height 0) when they miss.
    Rect Intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Distinguishes the two layout axes where code is shared between them.
enum class Axis { Horizontal = 0, Vertical = 1 };

inline float Get(Vec2 v, Axis a) { return a == Axis::Horizontal ? v.x : v.y; }
inline void Set(Vec2& v, Axis a, float value) { (a == Axis::Horizontal ? v.x : v.y) = value; }

}  // namespace vel::ui
