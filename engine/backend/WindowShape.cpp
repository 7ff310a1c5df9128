/*
 * Computes window sizes in a given aspect ratio and converts sizes to and from text, using only
 * its arguments and no stored state.
 */
#include "engine/backend/WindowShape.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vel {

// From 540x960 to 700x980 at 1080:1920, width moved more (160 against 20), so height becomes 1244
// and width 700. On equal moves the height leads.
WindowSize WindowShape::KeepAspect(WindowSize before, WindowSize now, int aspectWidth, int aspectHeight,
                                   int minimumHeight) {
    if (aspectWidth <= 0 || aspectHeight <= 0) return now;
    const double ratio = double(aspectWidth) / double(aspectHeight);
    const bool widthLeads = std::abs(now.width - before.width) > std::abs(now.height - before.height);
    int height = widthLeads ? int(std::lround(now.width / ratio)) : now.height;
    // Applied before the width is derived, so the minimum keeps the aspect too.
    height = std::max(height, minimumHeight);
    return {std::max(1, int(std::lround(height * ratio))), height};
}

// Tries the full height first and falls back to the full width: at 9:16, bounds of 1920x1080 give
// 608x1080, and 500x1000 gives 500x889.
WindowSize WindowShape::FitInside(WindowSize bounds, int aspectWidth, int aspectHeight) {
    if (aspectWidth <= 0 || aspectHeight <= 0 || bounds.width <= 0 || bounds.height <= 0) return bounds;
    const double ratio = double(aspectWidth) / double(aspectHeight);
    int height = bounds.height;
    int width = int(std::lround(height * ratio));
    if (width > bounds.width) {
        width = bounds.width;
        height = int(std::lround(width / ratio));
    }
    return {std::max(1, width), std::max(1, height)};
}

std::string WindowShape::Format(WindowSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::optional<WindowSize> WindowShape::Parse(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    WindowSize s;
    const auto a = std::from_chars(text.data(), text.data() + x, s.width);
    const auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), s.height);
    // Both numbers must use up their whole side, so "540x960px" and "540x" are rejected.
    if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() || b.ptr != text.data() + text.size())
        return std::nullopt;
    if (s.width < 1 || s.height < 1 || s.width > 16384 || s.height > 16384) return std::nullopt;
    return s;
}

}  // namespace vel
