#pragma once
// The collection browser ("Frames/CollectionFrame", CollectionFrame): full
// screen, a rose top bar with "btn_Back" and the title, the saved pictures in
// a recycling list of rows "Frames/CollectionGroup" (two 9:16 slots
// "CollectionView_0" / "CollectionView_1" a row), the "emptyState" line and
// flower, and the pool of native ad rows "nativePool".

namespace vel {
class Node;
class Template;
}  // namespace vel

namespace CollectionBrowser {

inline constexpr const char* kRowTemplate = "Frames/CollectionGroup";

vel::Node* Build(vel::Node* parent);
// The row template (registered on first use).
const vel::Template* RowTemplate();

}  // namespace CollectionBrowser
