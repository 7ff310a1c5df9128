/*
 * Builds the full-screen list of saved pictures and the row template it recycles. Build lays out
 * the background, top bar, scroller, empty-state message and ad pool, and stores the parts the
 * CollectionFrame works with in its fields. It makes no rows itself: the frame gets the row
 * template and the row height, and the same constant sizes the row node, so the two agree.
 */
#include "game/scenes/screens/CollectionBrowser.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/ads/NativeAdSlot.h"
#include "game/ads/UINativeAdView.h"
#include "game/photo/CollectionFrame.h"
#include "game/photo/CollectionGroup.h"
#include "game/photo/CollectionView.h"
#include "game/scenes/PanelKit.h"

namespace CollectionBrowser {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

namespace {

constexpr float kRowHeight = 893;     // a 853-high slot and a 40 gap
constexpr Vec2 kSlotSize{480, 853};   // 9:16, two a row with 40 gaps
constexpr float kPictureWidth = 420;  // inside the slot's white frame, polaroid-like

// The slot's centre lies x units from the row's anchorX point. On a 1080 row, 280 from the left
// and -280 from the right put the slots at 40..520 and 560..1040.
CollectionView* BuildCollectionSlot(Node* row, const std::string& name, float x, float anchorX) {
    Node* slot = UiNode(name, row);
    Place(slot, {x, 0}, kSlotSize, {anchorX, 0.5f});
    auto* view = slot->AddComponent<CollectionView>();
    Node* root = FillNode("root", slot);
    AddPicture(root, "Panel")->SetRaycastTarget(false);
    Node* picture = UiNode("image", root);
    // At 420 by about 747 in a 480x853 slot, the picture leaves 30 at each side; moving it up 14
    // makes the lower border deeper, about 67 against 39 above.
    Place(picture, {0, 14}, {kPictureWidth, kPictureWidth * 16 / 9});
    auto* image = picture->AddComponent<ui::Image>();
    image->SetColor(kPaper);  // until the picture comes
    image->SetRaycastTarget(false);
    Node* spinner = UiNode("loading", root);
    Place(spinner, {0, 14}, {96, 96});
    AddPicture(spinner, "Spinner", kRose)->SetRaycastTarget(false);
    // One turn in 1.2 seconds, without end. Linear easing keeps the speed even where one loop
    // meets the next, and unscaled time keeps it turning while the game's time stands still.
    vel::TweenRotation(*spinner, -360, 1.2f)
        .SetEase(vel::Ease::Linear)
        .SetLoops(-1)
        .SetUnscaled(true)
        .SetTarget(*spinner);
    spinner->SetActive(false);
    view->loading = spinner;
    view->root = root;
    view->image = image;
    view->imageRect = picture->GetComponent<ui::RectTransform>();
    view->width = kPictureWidth;
    view->height = kPictureWidth * 16 / 9;
    return view;
}

Node* BuildCollectionGroup(Node* parent) {
    Node* row = UiNode("CollectionGroup", parent);
    Place(row, {0, 0}, {1080, kRowHeight});
    auto* group = row->AddComponent<CollectionGroup>();
    group->lstLevelMenuView = {BuildCollectionSlot(row, "CollectionView_0", 40 + kSlotSize.x / 2, 0),
                               BuildCollectionSlot(row, "CollectionView_1", -40 - kSlotSize.x / 2, 1)};
    return row;
}

}  // namespace

const vel::Template* RowTemplate() {
    return vel::Templates::Ensure<CollectionGroup>(kRowTemplate, BuildCollectionGroup);
}

Node* Build(Node* parent) {
    Node* root = FrameRoot("CollectionFrame", parent);
    auto* frame = root->AddComponent<CollectionFrame>();
    AddPicture(root, "Pixel", kCream);

    Node* bar = UiNode("TopBar", root);
    PlaceBand(bar, 0, 160, Keep::Top);
    AddPicture(bar, "Pixel", kRose);
    Node* title = UiNode("Title", bar);
    Place(title, {0, 0}, {700, 120});
    AddLabel(title, "My Collection", 64, vel::Color::White(), ui::TextAnchor::MiddleCenter, true);
    frame->btn_Back = RoundButton(bar, "btn_Back", "Button_Round_White", {100, 0}, 120, "Back");
    // Anchors the button to the bar's left edge, so the {100, 0} above counts from there: being
    // 120 wide, it spans 40 to 160 whatever the screen's width.
    frame->btn_Back->node().GetComponent<ui::RectTransform>()->SetAnchors({0, 0.5f}, {0, 0.5f});
    // The kit's icon is white and would not show on the white button.
    if (Node* icon = frame->btn_Back->node().Find("Icon")) icon->GetComponent<ui::Image>()->SetColor(kRose);

    // Between the top bar and the banner area, the reference's width in the
    // middle (a wider screen keeps the rows centred).
    Node* scroller = UiNode("myScroller", root);
    auto* scrollRect = scroller->GetComponent<ui::RectTransform>();
    scrollRect->SetAnchors({0.5f, 0}, {0.5f, 1});
    // The offsets leave 170 free at the bottom and 160 at the top, which is the bar's height; on
    // the 1920-high reference the list is 1590 high. Change the bar's height and the top offset
    // together.
    scrollRect->SetOffsetMin({-540, 170});
    scrollRect->SetOffsetMax({540, -160});
    scroller->AddComponent<ui::Image>()->SetColor(vel::Color::Clear());  // lets a drag start anywhere
    scroller->AddComponent<ui::ScrollView>();
    auto* list = scroller->AddComponent<ui::RecyclingList>();
    list->paddingStart = 40;
    list->paddingEnd = 40;
    frame->myScroller = list;
    frame->viewPref = RowTemplate();
    frame->heightCell = kRowHeight;

    Node* empty = UiNode("emptyState", root);
    Place(empty, {0, 60}, {900, 700});
    Node* flower = UiNode("Flower", empty);
    Place(flower, {0, 140}, {260, 390});
    AddAsset(flower, "Sprites/Flowers/Theme2/Flower_2_T");
    Node* line = UiNode("Line", empty);
    Place(line, {0, -130}, {900, 80});
    AddLabel(line, "No pictures yet", 56, kPlum, ui::TextAnchor::MiddleCenter, true);
    Node* more = UiNode("More", empty);
    Place(more, {0, -230}, {860, 120});
    AddLabel(more, "Save a bouquet from the result screen and it will bloom here.", 40, kPlum);
    empty->SetActive(false);
    frame->emptyState = empty;

    // The ad views are made up front under an inactive parent, which keeps them hidden while they
    // stay in it. Each is 456x829, 24 less than a slot both ways.
    Node* pool = UiNode("nativePool", root);
    pool->SetActive(false);
    frame->nativePool = pool;
    for (int i = 0; i < 3; ++i) {
        UINativeAdView* ad = NativeAdSlot::Create(pool, -1, {kSlotSize.x - 24, kSlotSize.y - 24});
        frame->lstUINativeView.emplace_back(ad);
    }
    return root;
}

}  // namespace CollectionBrowser
