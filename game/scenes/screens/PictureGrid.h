#pragma once
// The picture grid ("UI/GridTabFrame", GridTabFrame), shown by the wrapper,
// bow, pot and background tabs in the editor's panel holder: the tray and the
// vertical scroll "scrollView" of the grid "itemGroup", whose cells "Item"
// (template "UI/GridItem") show a picture, the chosen cell's "border" and the
// rewarded-ad badge "adsIcon".

namespace vel {
class Node;
}

namespace PictureGrid {

inline constexpr const char* kCellTemplate = "UI/GridItem";

vel::Node* Build(vel::Node* parent);
// One cell "Item".
vel::Node* BuildCell(vel::Node* parent);

}  // namespace PictureGrid
