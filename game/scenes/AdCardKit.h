#pragma once
// The one-row native ad card the game's screens share (the editor's stage
// strip, the result screen, the collection popup): an "adView" slot whose
// hidden "root" shows a badge, the icon, the advertiser and body texts and
// the call to action once an ad arrives; nothing shows without one.

#include "engine/core/Math.h"

namespace vel {
class Node;
}
class UINativeAdView;

namespace PanelKit {

// A card of `size` canvas units under `parent`; `pad` is the margin inside it.
UINativeAdView* CompactAdCard(vel::Node* parent, vel::Vec2 size, float pad = 14);

}  // namespace PanelKit
