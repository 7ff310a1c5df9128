/*
 * Builds the picture grid's scroll frame and, separately, the cell its item group copies. Build
 * looks the cell up by template name instead of calling BuildCell, so the template has to be
 * registered first. The frame component is added early because the grid takes its cell size and
 * column count from it.
 */
#include "game/scenes/screens/PictureGrid.h"

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/editor/GridTabFrame.h"
#include "game/editor/Item.h"
#include "game/editor/ItemGroup.h"
#include "game/scenes/PanelKit.h"
#include "game/scenes/screens/EditorPressLook.h"

namespace PictureGrid {

using namespace PanelKit;
using vel::Node;
namespace ui = vel::ui;

Node* BuildCell(Node* parent) {
    Node* n = UiLayerNode("Item", parent);
    auto* item = n->AddComponent<Item>();
    Node* bgNode = UiLayerNode("background", n);
    Fill(bgNode);
    auto* bg = AddImage(bgNode, UiSprite("Cell"));
    auto* button = n->AddComponent<ui::Button>();
    // The button sits on the cell's root, which has no graphic of its own, so it is pointed at the
    // background.
    button->SetTargetGraphic(bg);
    Node* iconNode = UiLayerNode("icon", n);
    Fill(iconNode, 25);
    auto* icon = iconNode->AddComponent<ui::Image>();
    icon->SetPreserveAspect(true);
    // Icon and border let the pointer through, so a tap on them reaches the background and its
    // button.
    icon->SetRaycastTarget(false);
    Node* borderNode = UiLayerNode("border", n);
    Fill(borderNode, -6);
    auto* border = AddImage(borderNode, UiSprite("Cell_Selected"));
    border->SetRaycastTarget(false);
    // The border starts hidden, as does the badge below, so a new cell looks neither chosen nor
    // locked behind an ad.
    borderNode->SetActive(false);
    Node* badgeNode = UiLayerNode("adsIcon", n);
    auto* badgeRect = Rect(badgeNode);
    // Anchor and pivot are both the top right corner, so the 48 unit badge keeps 10 units off the
    // top and right edges whatever size the grid gives the cell.
    badgeRect->SetAnchors({1, 1}, {1, 1});
    badgeRect->SetPivot({1, 1});
    badgeRect->SetAnchoredPosition({-10, -10});
    badgeRect->SetSizeDelta({48, 48});
    auto* badge = AddIcon(badgeNode, "Play", kGold);
    badgeNode->SetActive(false);
    item->btn = button;
    item->background = bg;
    item->icon = icon;
    item->border = border;
    item->adsIcon = badge;
    item->itemClickSound = Sound("Click_Item");
    EditorPressLook::Add(n, button, nullptr, "", "", 0.94f);
    return n;
}

Node* Build(Node* parent) {
    Node* root = UiLayerNode("GridTabFrame", parent);
    Fill(root);
    auto* frame = root->AddComponent<GridTabFrame>();
    Node* tray = UiLayerNode("Tray", root);
    Fill(tray);
    AddImage(tray, UiSprite("Keyboard_Background"));

    Node* view = UiLayerNode("scrollView", root);
    Fill(view, 8);
    AddImage(view, nullptr, kClearWhite);  // catches drags between the cells
    auto* scroll = view->AddComponent<ui::ScrollView>();
    scroll->axis = ui::Axis::Vertical;

    Node* content = UiLayerNode("itemGroup", view);
    auto* rt = Rect(content);
    // Stretched across the view and hung from its top edge: the width follows the view, and the
    // content grows downwards.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});
    auto* grid = content->AddComponent<ui::GridLayout>();
    grid->SetCellSize(frame->squareCellSize);
    grid->SetSpacing({40, 28});
    grid->SetConstraint(ui::GridLayout::Constraint::FixedColumnCount, frame->squareColumns);
    grid->SetPadding({0, 0, 20, 24});
    grid->SetChildAlignment({0.5f, 1});
    // Only the height is fitted to the rows. The width stays with the anchors, and the scroll view
    // gets its vertical range from this height.
    grid->SetFitContent(false, true);
    scroll->SetContent(rt);
    auto* group = content->AddComponent<ItemGroup>();
    // Looked up once, at build time.
    group->itemPrefab = vel::Templates::Find(kCellTemplate);

    frame->itemGroup = group;
    frame->gridLayoutGroup = grid;
    frame->scrollView = scroll;
    return root;
}

}  // namespace PictureGrid
