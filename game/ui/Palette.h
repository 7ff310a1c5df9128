#pragma once
// Palette: the colours of the game's UI art, defined once. Text is plum on
// cream surfaces and white on rose; a full-screen dim behind a panel is black
// at 45 %.

#include "engine/core/Math.h"

namespace Palette {

inline constexpr vel::Color kPlum{0x5A / 255.f, 0x3D / 255.f, 0x5C / 255.f, 1};
// Plum at 70 %: an editor tab's icon while its tab is not the open one.
inline constexpr vel::Color kPlumSoft{0x5A / 255.f, 0x3D / 255.f, 0x5C / 255.f, 0.7f};
inline constexpr vel::Color kRose{0xF2 / 255.f, 0x7B / 255.f, 0xA0 / 255.f, 1};
inline constexpr vel::Color kMint{0x6F / 255.f, 0xCD / 255.f, 0xB4 / 255.f, 1};
inline constexpr vel::Color kLilac{0xB9 / 255.f, 0xA3 / 255.f, 0xE3 / 255.f, 1};
inline constexpr vel::Color kGold{0xFF / 255.f, 0xC8 / 255.f, 0x57 / 255.f, 1};
inline constexpr vel::Color kCream{1.0f, 0.973f, 0.941f, 1};
// Cream at 82 %: the object strip's band over the stage.
inline constexpr vel::Color kCreamVeil{1.0f, 0.973f, 0.941f, 0.82f};
// Where a saved picture shows before it has loaded.
inline constexpr vel::Color kPaper{0.95f, 0.93f, 0.9f, 1};
// The result screen's backdrop, a blush of rose.
inline constexpr vel::Color kBlush{1.0f, 0.93f, 0.94f, 1};
// The stage's own colour, where no background covers it.
inline constexpr vel::Color kStageClear{0.99f, 0.95f, 0.93f, 1};
inline constexpr vel::Color kDim{0, 0, 0, 0.45f};
// An invisible surface that still takes the pointer (drags start on it).
inline constexpr vel::Color kClearWhite{1, 1, 1, 0};

}  // namespace Palette
