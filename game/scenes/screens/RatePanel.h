#pragma once
// The rating panel ("Frames/RateFrame", RateFrame): five stars
// "RateStar_0".."RateStar_4" in a row and "closeBtn"; its animations run on
// unscaled time (the game's time stands still while it is open).

namespace vel {
class Node;
}

namespace RatePanel {

vel::Node* Build(vel::Node* parent);

}  // namespace RatePanel
