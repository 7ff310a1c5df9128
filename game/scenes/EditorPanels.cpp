/*
 * Builds the object strip, the editor tabs and the panel holder, and registers the templates they
 * use. Build makes the three bands in one go and returns pointers to their controllers; the single
 * builders serve scenes with another arrangement. Nodes are made first and then wired into the
 * fields of the controllers, which do the work at run time. Templates are looked up by name, so
 * they have to be registered before a strip is built or the panel list is returned.
 */
#include "game/scenes/EditorPanels.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/editor/BottomLayoutController.h"
#include "game/editor/FitWidth.h"
#include "game/editor/GameTab.h"
#include "game/editor/GameTabGroup.h"
#include "game/core/ObjectKinds.h"
#include "game/editor/GridTabFrame.h"
#include "game/editor/Item.h"
#include "game/editor/KeyboardTabFrame.h"
#include "game/editor/OrderTab.h"
#include "game/editor/OrderTabGroup.h"
#include "game/scenes/PanelKit.h"
#include "game/scenes/screens/EditorPressLook.h"
#include "game/scenes/screens/Keyboard.h"
#include "game/scenes/screens/PictureGrid.h"

namespace EditorPanels {

using namespace PanelKit;

namespace {

using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

// These names are the keys for both registering and finding, so the two sides must use the same
// constants.
constexpr const char* kKeyboardTemplate = "UI/KeyboardTabFrame";
constexpr const char* kGridTemplate = "UI/GridTabFrame";
constexpr const char* kStripTabTemplate = "UI/OrderTab";

// Editor tabs: five of 200 with 14 between them.
constexpr float kTabW = 200, kTabGap = 14;

// ---------------------------------------------------------------------------
// Object strip and editor tabs

Node* BuildStripTab(Node* parent) {
    Node* n = UiLayerNode("OrderTab", parent);
    Rect(n)->SetSizeDelta({96, 96});
    AddImage(n, UiSprite("StripTab_Unfocused"));
    auto* button = n->AddComponent<ui::Button>();
    auto* tab = n->AddComponent<OrderTab>();
    Node* borderNode = UiLayerNode("borderImg", n);
    // The negative margin pushes the border 4 outside the tab on each side, so it measures 104 x
    // 104 around the 96 x 96 tab.
    Fill(borderNode, -4);
    auto* border = AddImage(borderNode, UiSprite("StripTab_Focused"));
    // The border covers the whole tab, so it must not catch the presses meant for the button
    // beneath it.
    border->SetRaycastTarget(false);
    borderNode->SetActive(false);
    Node* iconNode = UiLayerNode("icon", n);
    Fill(iconNode, 10);
    auto* icon = iconNode->AddComponent<ui::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    Node* textNode = UiLayerNode("text", n);
    auto* trt = Rect(textNode);
    // Anchor and pivot are both the bottom-right corner, so the text stays 9 in and 8 up from it
    // whatever the tab's size.
    trt->SetAnchors({1, 0}, {1, 0});
    trt->SetPivot({1, 0});
    trt->SetAnchoredPosition({-9, 8});
    trt->SetSizeDelta({40, 36});
    tab->text = AddLineLabel(textNode, "", 30, kPlum, ui::TextAnchor::LowerRight);
    tab->icon = icon;
    tab->borderImg = border;
    tab->btn = button;
    tab->tabClickSound = Sound("Click_Tab");
    EditorPressLook::Add(n, button, nullptr, "", "", 0.92f);
    return n;
}

// Builds one editor tab in its unfocused look. GameTab gets both sprites and both icon colours, so
// it can switch between the looks without building anything. The click sound is passed in, so all
// the tabs of a row share one clip.
GameTab* BuildTab(Node* row, const char* name, const char* icon, const std::shared_ptr<vel::AudioClip>& click) {
    Node* n = UiLayerNode(name, row);
    Rect(n)->SetSizeDelta({kTabW, 112});
    auto* img = AddImage(n, UiSprite("Tab_Unfocused"));
    auto* button = n->AddComponent<ui::Button>();
    auto* tab = n->AddComponent<GameTab>();
    tab->focusSprite = UiSprite("Tab_Focused");
    tab->unFocusSprite = UiSprite("Tab_Unfocused");
    tab->buttonImg = img;
    tab->btn = button;
    tab->tabClickSound = click;
    Node* iconNode = UiLayerNode("icon", n);
    Place(iconNode, {0, 0}, {76, 76});
    tab->iconImg = AddIcon(iconNode, icon, kPlum);
    tab->iconFocusColor = kRose;
    tab->iconUnfocusColor = kPlumSoft;
    EditorPressLook::Add(n, button, nullptr, "", "", 0.94f);
    return tab;
}

// Returns early only when all four names are found; if one is missing, all four are registered
// again.
void RegisterTemplates() {
    // Registered once per registry (tests may clear it between runs).
    if (vel::Templates::Find(kKeyboardTemplate) && vel::Templates::Find(kGridTemplate) &&
        vel::Templates::Find(PictureGrid::kCellTemplate) && vel::Templates::Find(kStripTabTemplate))
        return;
    vel::Templates::Register(vel::Template::Make<Item>(PictureGrid::kCellTemplate, PictureGrid::BuildCell));
    vel::Templates::Register(vel::Template::Make<OrderTab>(kStripTabTemplate, BuildStripTab));
    vel::Templates::Register(vel::Template::Make<KeyboardTabFrame>(kKeyboardTemplate, Keyboard::Build));
    vel::Templates::Register(vel::Template::Make<GridTabFrame>(kGridTemplate, PictureGrid::Build));
}

}  // namespace

// The order is fixed: the keyboard panel first, the picture grid second.
std::vector<const vel::Template*> PanelTemplates() {
    RegisterTemplates();
    return {vel::Templates::Find(kKeyboardTemplate), vel::Templates::Find(kGridTemplate)};
}

// Builds a band with a masked, horizontally scrolling view and an empty row inside it. No tabs are
// made here; the strip only gets the template to make them from.
OrderTabGroup* BuildObjectStrip(vel::Node* parent, float top, float height) {
    // The strip's tab template is looked up below, and a scene may build the strip without having
    // called PanelTemplates.
    RegisterTemplates();
    Node* band = UiLayerNode("ObjectStrip", parent);
    PlaceBand(band, top, height);
    AddImage(band, UiSprite("Pixel"), kCreamVeil);
    Node* view = UiLayerNode("stripView", band);
    Fill(view, 0);
    auto* viewRect = Rect(view);
    // Insets the view by 16 on the left and right, which leaves 1048 of a 1080-wide band.
    viewRect->SetOffsetMin({16, 0});
    viewRect->SetOffsetMax({-16, 0});
    // An invisible graphic gives the view an area of its own, also in the gaps between the tabs.
    AddImage(view, nullptr, kClearWhite);
    // One tab per object: only the tabs in view are drawn.
    view->AddComponent<ui::RectMask>()->skipChildrenOutside = true;
    auto* scroll = view->AddComponent<ui::ScrollView>();
    scroll->axis = ui::Axis::Horizontal;

    Node* content = UiLayerNode("OrderTabGroup", view);
    auto* rt = Rect(content);
    // The content hangs on the view's left edge and takes its full height. With the pivot on the
    // left as well, it grows to the right as tabs are added.
    rt->SetAnchors({0, 0}, {0, 1});
    rt->SetPivot({0, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});
    auto* row = content->AddComponent<ui::RowLayout>();
    row->SetSpacing(12);
    row->SetPadding({4, 4, 0, 0});
    row->SetChildAlignment({0, 0.5f});
    // The width follows the tabs and the height stays with the anchors. Ten tabs need 10 * 96 + 9
    // * 12 = 1068 before padding, more than a 1048-wide view, so the row scrolls.
    row->SetFitContent(true, false);
    scroll->SetContent(rt);
    auto* strip = content->AddComponent<OrderTabGroup>();
    strip->tabPrefab = vel::Templates::Find(kStripTabTemplate);
    strip->scrollView = scroll;
    return strip;
}

BottomLayoutController* BuildPanelHolder(vel::Node* parent, float top, float height) {
    Node* holder = UiLayerNode("frameHolderTrans", parent);
    PlaceBand(holder, top, height);
    auto* bottom = holder->AddComponent<BottomLayoutController>();
    // The holder node is both the home of the controller and the place where the panels go.
    bottom->frameTabHolder = holder;
    return bottom;
}

GameTabGroup* BuildEditorTabs(vel::Node* parent, vel::Node* frameHolder, float top, float height) {
    Node* row = UiLayerNode("GameTabGroup", parent);
    auto* rowRect = PlaceBand(row, top, height);
    // A fixed row centred in the band, shrunk on a narrower canvas.
    rowRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    // One tab per kind (five: 1056 wide), shrunk to the canvas by FitWidth.
    const float tabs = static_cast<float>(ObjectKinds::All().size());
    // With both anchors at one point the size delta is the real size. There is one gap fewer than
    // tabs: 5 * 200 + 4 * 14 = 1056.
    rowRect->SetSizeDelta({tabs * kTabW + (tabs - 1) * kTabGap, height});
    row->AddComponent<FitWidth>()->margin = 4;
    auto* layout = row->AddComponent<ui::RowLayout>();
    layout->SetSpacing(kTabGap);
    layout->SetChildAlignment({0.5f, 0.5f});
    auto click = Sound("Click_Tab");
    auto* group = row->AddComponent<GameTabGroup>();
    // The tabs stand in the order of ObjectKinds, and each is stored with its kind's type, so the
    // group can match a type to its tab.
    for (const ObjectKind& kind : ObjectKinds::All())
        group->tabs.push_back({kind.type, BuildTab(row, kind.tab, kind.tabIcon, click)});
    group->frameHolderTrans = frameHolder;
    return group;
}

// The holder is made before the tabs, although it lies below them, because the tab group needs its
// node. The default bands touch without overlapping: 1160 + 110 = 1270 and 1270 + 120 = 1390.
Built Build(vel::Node* parent, const Layout& layout) {
    Built built;
    built.orderTabGroup = BuildObjectStrip(parent, layout.stripTop, layout.stripHeight);
    built.holder = BuildPanelHolder(parent, layout.holderTop, layout.holderHeight);
    built.frameHolderTrans = &built.holder->node();
    built.gameTabGroup = BuildEditorTabs(parent, built.frameHolderTrans, layout.tabsTop, layout.tabsHeight);
    return built;
}

}  // namespace EditorPanels
