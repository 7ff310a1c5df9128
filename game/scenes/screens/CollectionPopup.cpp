/*
 * Builds the popup that shows the saved pictures two to a row, along with the cell and row that
 * its list recycles. Build hands the LoadImage component the two templates and the nodes it works
 * with, while BuildRow creates its cells from the cell template. Templates are found by path, so
 * they must be registered before a row or the popup is built, as PhotoPanels::Register does.
 */
#include "game/scenes/screens/CollectionPopup.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/ads/UINativeAdView.h"
#include "game/photo/CollectionImg.h"
#include "game/photo/LoadImage.h"
#include "game/scenes/AdCardKit.h"
#include "game/scenes/PanelKit.h"
#include "game/scenes/PhotoPanels.h"

namespace CollectionPopup {

using namespace PanelKit;
using vel::Node;
namespace ui = vel::ui;

Node* BuildCell(Node* parent) {
    Node* root = UiNode("CollectionImg", parent);
    Place(root, {0, 0}, {420, 747});
    auto* cell = root->AddComponent<CollectionImg>();
    Node* bg = FillNode("imgBg", root);
    cell->imgBg = AddPicture(bg, "Cell");
    // The list index matches the number in the asset's name: lsImg[0] is Background_0.
    for (int i = 0; i < CollectionImg::kBackgrounds; ++i)
        cell->lsImg.push_back(vel::Resources::Load<vel::Sprite>("Sprites/Backgrounds/Background_" + std::to_string(i)));
    // A white print border under the picture, which takes its own size.
    Node* print = UiNode("print", root);
    // frameMargin is read from the component added above; it is the width of the border on each
    // side of the 288x512 picture.
    cell->frame = Place(print, {0, 0}, {288 + 2 * cell->frameMargin, 512 + 2 * cell->frameMargin});
    AddPicture(print, "Panel")->SetRaycastTarget(false);
    Node* picture = UiNode("raw", root);
    Place(picture, {0, 0}, {288, 512});
    auto* raw = picture->AddComponent<ui::RawImage>();
    raw->SetRaycastTarget(false);
    cell->raw = raw;
    return root;
}

// Two cells a row, 420 wide with a 20 gap, centred in the 900-wide list.
Node* BuildRow(Node* parent) {
    Node* root = UiNode("CollectionImgRow", parent);
    Place(root, {0, 0}, {900, 747});
    auto* row = root->AddComponent<CollectionImgRow>();
    // At 420 wide the cells span -430..-10 and 10..430, which leaves 20 at each side of the row. A
    // cell that could not be made is skipped, so a row can hold fewer than two.
    for (float x : {-220.f, 220.f})
        if (auto* cell = vel::Instantiate<CollectionImg>(*vel::Templates::Find(PhotoPanels::kCollectionImg), root)) {
            cell->node().GetComponent<ui::RectTransform>()->SetAnchoredPosition({x, 0});
            row->cells.emplace_back(cell);
        }
    return root;
}

Node* Build(Node* parent) {
    Node* root = OverlayCanvas("CollectionFrame", parent, "Popup", 0);
    root->SetActive(false);  // shown by the home screen through Show()
    auto* box = root->AddComponent<LoadImage>();
    box->isPopup = true;
    box->rawImage = vel::Templates::Find(PhotoPanels::kCollectionImg);
    box->rowPref = vel::Templates::Find(PhotoPanels::kCollectionImgRow);

    Node* dim = FillNode("Dim", root);
    AddPicture(dim, "Pixel", kDim);

    Node* panel = UiNode("mainPanel", root);
    box->mainPanel = Place(panel, {0, 0}, {960, 1500});
    AddPicture(panel, "Panel_Cream");
    HeaderRibbon(panel, "Collection", 8, 640);
    box->close = RoundButton(panel, "close", "Button_Round_Pink", {-40, -40}, 120, "Close");
    // Makes the {-40, -40} count from the panel's top-right corner: at 120 across, the button
    // stands 20 past both edges.
    box->close->node().GetComponent<ui::RectTransform>()->SetAnchors({1, 1}, {1, 1});

    Node* view = UiNode("ScrollView", panel);
    Place(view, {0, -40}, {900, 1160});
    AddPicture(view, "Pixel", kClearWhite);  // an invisible surface the drag starts on
    auto* scroll = view->AddComponent<ui::ScrollView>();
    Node* content = UiNode("tfSpawm", view);
    scroll->SetContent(content->GetComponent<ui::RectTransform>());
    box->tfSpawm = content;
    // Rows of two cells, 24 apart, only those in view built (they are recycled).
    auto* list = view->AddComponent<ui::RecyclingList>();
    list->spacing = 24;
    list->paddingStart = 12;
    list->paddingEnd = 12;
    box->list = list;
    // The row's height alone, as the gap of 24 is the list's spacing: rows repeat every 771. It
    // must match the height set in BuildRow.
    box->rowHeight = 747;

    UINativeAdView* ad = CompactAdCard(panel, {900, 140});
    Place(&ad->node(), {0, -660}, {900, 140});
    // The one ad card goes into both fields, so they refer to the same view.
    box->native = {vel::Ref<UINativeAdView>(ad)};
    box->uinative = ad;
    return root;
}

}  // namespace CollectionPopup
