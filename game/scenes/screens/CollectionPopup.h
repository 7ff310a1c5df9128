#pragma once
// The collection popup ("UI/CollectionFrame", LoadImage; Home opens it): its
// own overlay canvas on the "Popup" sorting layer, a dim, the cream
// "mainPanel" with the header ribbon and the "close" button, the saved
// pictures in a two-column grid "tfSpawm" of cells "Cells/CollectionImg", and
// the native ad card "adView" at the panel's foot.

namespace vel {
class Node;
}

namespace CollectionPopup {

vel::Node* Build(vel::Node* parent);
// One cell "CollectionImg": a background picture, the white print border and
// the picture "raw".
vel::Node* BuildCell(vel::Node* parent);
// A row of two cells for the recycling list.
vel::Node* BuildRow(vel::Node* parent);

}  // namespace CollectionPopup
