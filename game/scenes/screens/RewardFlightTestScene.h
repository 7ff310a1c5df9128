#pragma once
// The test scene "RewardFlightTest": a coin counter "packItem", an item stack
// view, a count down "txtCount" and the reward flight controller
// "CollectionController", with the buttons "btnFly" (5 coins from the
// centre), "btnGetItem" and "btnCount"; and the flying icon's template
// "Cells/CollectionItem".

namespace vel {
class Node;
class Scene;
}  // namespace vel

namespace RewardFlightTestScene {

void Build(vel::Scene& scene);
// One flying icon "CollectionItem".
vel::Node* BuildItem(vel::Node* parent);

}  // namespace RewardFlightTestScene
