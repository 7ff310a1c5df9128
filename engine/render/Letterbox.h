#pragma once
// Letterbox: where the fixed virtual screen sits inside a window of any
// size — scaled uniformly to fit, centred, with bars on the sides left over.
// Pure arithmetic, shared by the drawing backend (where to show the screen)
// and the event pump (where a pointer lands on the screen).
//
//   Letterbox box = Letterbox::Fit(540, 1000, 1080, 1920);  // window 540x1000
//   Vec2 p = box.WindowToScreenPixel({270, 500});              // (540, 960)

#include <algorithm>

#include "engine/core/Math.h"

namespace vel {

struct Letterbox {
    float x = 0, y = 0;                     // top-left of the screen inside the window (window px)
    float width = 0, height = 0;            // its size inside the window (window px)
    int screenWidth = 0, screenHeight = 0;  // the virtual screen (px)

    static Letterbox Fit(float windowWidth, float windowHeight, int screenWidth, int screenHeight) {
        Letterbox b;
        b.screenWidth = screenWidth;
        b.screenHeight = screenHeight;
        if (screenWidth <= 0 || screenHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return b;
        const float scale = std::min(windowWidth / float(screenWidth), windowHeight / float(screenHeight));
        b.width = float(screenWidth) * scale;
        b.height = float(screenHeight) * scale;
        b.x = (windowWidth - b.width) / 2;
        b.y = (windowHeight - b.height) / 2;
        return b;
    }
    // Window pixels per virtual screen pixel.
    float scale() const { return screenWidth > 0 ? width / float(screenWidth) : 1.0f; }
    // Window point (origin top-left) to virtual screen pixels (origin top-left);
    // points on the bars map outside 0..size.
    Vec2 WindowToScreenPixel(Vec2 window) const {
        const float s = scale() > 0 ? scale() : 1.0f;
        return {(window.x - x) / s, (window.y - y) / s};
    }
    // Window point (origin top-left) to a screen point (origin bottom-left, the engine's convention).
    Vec2 WindowToScreenPoint(Vec2 window) const {
        const Vec2 p = WindowToScreenPixel(window);
        return {p.x, float(screenHeight) - p.y};
    }
    // Virtual screen pixel (origin top-left) to window point (origin top-left).
    Vec2 ScreenPixelToWindow(Vec2 pixel) const { return {x + pixel.x * scale(), y + pixel.y * scale()}; }
};

}  // namespace vel
