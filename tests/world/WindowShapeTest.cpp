// Window shapes: a resized window keeps the virtual screen's aspect (the side
// the user moved more leads), a remembered size is read back safely.
#include <gtest/gtest.h>

#include "engine/backend/WindowShape.h"

using vel::WindowShape;
using vel::WindowSize;

// Checks the window size arithmetic on plain values, with no window opened: correcting a resize,
// fitting a shape inside a box, and turning a size into text and back.
TEST(WindowShape, AResizedWindowKeepsThePhonesShape) {
    struct Case {
        WindowSize before, now, expected;
        const char* why;
    };
    // For 300x500 the height moved 460 and the width 240, so the height leads: 500 * 1080 / 1920 =
    // 281.25, cut to 281. For 100x120 the same rule gives a width of about 67, and the result is
    // raised to 180x320.
    const Case cases[] = {
        {{540, 960}, {540, 960}, {540, 960}, "unchanged"},
        {{540, 960}, {720, 980}, {720, 1280}, "dragged wider: the width leads"},
        {{540, 960}, {560, 1200}, {675, 1200}, "dragged taller: the height leads"},
        {{540, 960}, {300, 500}, {281, 500}, "both: the height moved more"},
        {{540, 960}, {100, 120}, {180, 320}, "never below the smallest size"},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowShape::KeepAspect(c.before, c.now, 1080, 1920), c.expected) << c.why;
    EXPECT_EQ(WindowShape::KeepAspect({960, 540}, {1280, 600}, 1920, 1080), (WindowSize{1280, 720})) << "landscape";
    EXPECT_EQ(WindowShape::FitInside({960, 960}, 1080, 1920), (WindowSize{540, 960}));
    EXPECT_EQ(WindowShape::FitInside({960, 960}, 1920, 1080), (WindowSize{960, 540}));
}

TEST(WindowShape, TheRememberedSizeIsReadBackOrRefused) {
    EXPECT_EQ(WindowShape::Format({540, 960}), "540x960");
    EXPECT_EQ(WindowShape::Parse("540x960"), (WindowSize{540, 960}));
    // Parse takes the whole text or nothing: a missing side, a third part, a space, a zero, a
    // negative or a huge number each give no value.
    for (const char* bad :
         {"", "540", "x960", "540x", "540x960x2", "-5x960", "0x960", "540x99999", "abcxdef", "540 x 960"})
        EXPECT_FALSE(WindowShape::Parse(bad).has_value()) << "'" << bad << "'";
}
