#pragma once
// WindowShape: window sizes that keep the virtual screen's shape, and their
// text form for the preferences ("540x960").
//
// KeepAspect: after the user dragged the window from `before` to `now`, the
// nearest size of the screen's aspect — the side that moved more leads and
// the other follows; never below `minimumHeight` (and its width).

#include <optional>
#include <string>
#include <string_view>

namespace vel {

struct WindowSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const WindowSize&) const = default;
};

class WindowShape {
  public:
    static WindowSize KeepAspect(WindowSize before, WindowSize now, int aspectWidth, int aspectHeight,
                                 int minimumHeight = 320);
    // The largest size of the aspect that fits inside `bounds`.
    static WindowSize FitInside(WindowSize bounds, int aspectWidth, int aspectHeight);
    static std::string Format(WindowSize size);
    // "WxH" with both sides in 1..16384; empty otherwise.
    static std::optional<WindowSize> Parse(std::string_view text);
};

}  // namespace vel
