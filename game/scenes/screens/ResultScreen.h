#pragma once
// The result screen ("Frames/WinFrame", WinFrame): "homeBtn" and "settingBtn"
// in the top corners, the live picture "rawImage" in its card, the row of
// "nextBtn", "saveBtn" and "shareBtn" above the banner's band, and the native
// ad card "adView" under them.

#include "engine/core/Math.h"

namespace vel {
class Node;
}

namespace ResultScreen {

vel::Node* Build(vel::Node* parent);
// The result screen's picture size on a full-screen canvas of `canvas` units:
// the screen's shape, filling the room between the top row and the buttons.
vel::Vec2 PictureSizeFor(vel::Vec2 canvas);

}  // namespace ResultScreen
