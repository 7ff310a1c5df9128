#pragma once
// The continent chooser ("Frames/ContinentsFrame", ContinentsFrame; first
// launch only): the title ribbon, six cards "Continent_{index}" in the
// scrolling column "tabManager", "btn_Select" (shown when its timer allows)
// with the hint line in its place until then, and the native ad card.

namespace vel {
class Node;
}

namespace ContinentsScreen {

vel::Node* Build(vel::Node* parent);
// The continents' names, in tab order ("" out of range).
const char* Name(int index);

}  // namespace ContinentsScreen
