/*
 * Builds the level menu as a node tree: a single page of round buttons, and the frame whose list
 * scrolls such pages sideways. BuildPage makes a page and gives its group the button views in
 * order; Build makes the frame and hands it a page template from FlowPanels, so it creates no page
 * itself. The list, the swipe detector and the dots row are tied together through references set
 * here. PageDots then reads the frame's page count and current index in its late frame, so the
 * frame needn't tell it about a change.
 */
#include "game/scenes/screens/LevelMenu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/menus/DetectDirection.h"
#include "game/menus/LevelMenuFrame.h"
#include "game/menus/LevelMenuGroup.h"
#include "game/menus/LevelMenuView.h"
#include "game/scenes/FlowPanels.h"
#include "game/scenes/PanelKit.h"

namespace LevelMenu {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

namespace {

// A row of dots under the level menu, one a page, the current one in rose.
class PageDots : public vel::Component {
  public:
    // Set by Build right after the component is added; while it is empty the dots stay as they
    // are.
    vel::Ref<LevelMenuFrame> frame;
    void OnLateFrame() override {
        LevelMenuFrame* menu = frame.Get();
        if (!menu) return;
        // A negative page count is treated as zero, which leaves the row without dots.
        const int pages = std::max(0, menu->amoutPage);
        // After this the list holds exactly one entry a page, so the loop below can index it by
        // page.
        if (static_cast<int>(dots.size()) != pages) Rebuild(pages);
        for (int i = 0; i < pages; ++i)
            if (ui::Image* dot = dots[size_t(i)].Get())
                dot->SetColor(i == menu->currentIndex ? kRose : vel::Color{kLilac.r, kLilac.g, kLilac.b, 0.6f});
    }

  private:
    void Rebuild(int pages) {
        for (auto& d : dots)
            if (d) vel::Destroy(&d->node());
        dots.clear();
        constexpr float kSide = 28, kGap = 22;
        // The row is centred on zero. With 3 pages the width is 3 * 28 + 2 * 22 = 128, and the
        // dots' centres fall at -50, 0 and 50. The max keeps the gap count from going to -1 when
        // there are no pages.
        const float width = float(pages) * kSide + float(std::max(0, pages - 1)) * kGap;
        for (int i = 0; i < pages; ++i) {
            Node* dot = UiNode("Dot_" + std::to_string(i), &node());
            Place(dot, {-width / 2 + kSide / 2 + float(i) * (kSide + kGap), 0}, {kSide, kSide});
            ui::Image* image = AddPicture(dot, "Button_Round_White");
            image->SetRaycastTarget(false);
            dots.emplace_back(image);
        }
    }
    std::vector<vel::Ref<ui::Image>> dots;
};

}  // namespace

Node* BuildPage(Node* parent) {
    Node* page = UiNode("LevelMenuGroup", parent);
    // The same size as the list in Build, so the two have to change together.
    Place(page, {}, {1080, 1150});
    auto* group = page->AddComponent<LevelMenuGroup>();
    Node* grid = FillNode("Grid", page);
    auto* layout = grid->AddComponent<ui::GridLayout>();
    layout->SetCellSize({240, 240});
    layout->SetSpacing({60, 60});
    // Three columns of 240 with gaps of 60 are 840 wide, leaving 120 on either side of the page;
    // twelve buttons make four rows, 1140 high, which just fits the 1150.
    layout->SetConstraint(ui::GridLayout::Constraint::FixedColumnCount, 3);
    layout->SetChildAlignment({0.5f, 0.5f});
    static const char* kColours[] = {"Button_Round_Pink", "Button_Round_Mint", "Button_Round_Gold",
                                     "Button_Round_Lilac"};
    for (int i = 0; i < LevelMenuGroup::AMOUNT_LEVEL_IN_LEVEL; ++i) {
        Node* cell = UiNode("LevelMenuView_" + std::to_string(i), grid);
        // Four colours run over three columns, so a button and the one below it are three steps
        // apart and differ: button 0 is pink, button 3 under it lilac.
        AddPicture(cell, kColours[i % 4]);
        auto* button = cell->AddComponent<ui::Button>();
        button->transition = ui::Button::Transition::Scale;
        Node* label = FillNode("txt_Level", cell);
        auto* view = cell->AddComponent<LevelMenuView>();
        view->txt_Level = AddLabel(label, "0", 80, vel::Color::White(), ui::TextAnchor::MiddleCenter, true);
        view->btn_OnSelect = button;
        // The group's views are in grid order, left to right and top to bottom under the grid's
        // default flow.
        group->lstLevelMenuView.emplace_back(view);
    }
    return page;
}

Node* Build(Node* parent) {
    Node* root = FrameRoot("LevelMenuFrame", parent);
    auto* frame = root->AddComponent<LevelMenuFrame>();
    AddPicture(FillNode("Backdrop", root), "Pixel", kCream);
    HeaderRibbon(root, "Levels", 116, 560);

    // One page wide (the reference's width), so a wider screen shows no part
    // of the next page.
    Node* list = UiNode("myScroller", root);
    PlaceBox(list, Box::Around({540, 980}, {1080, 1150}));
    // An invisible image gives the list a surface for the pointer, so a swipe can also start
    // between the buttons.
    list->AddComponent<ui::Image>()->SetColor(vel::Color::Clear());
    auto* scroll = list->AddComponent<ui::ScrollView>();
    scroll->axis = vel::ui::Axis::Horizontal;
    auto* recycling = list->AddComponent<ui::RecyclingList>();
    auto* detect = list->AddComponent<DetectDirection>();
    detect->scroller = recycling;
    detect->levelFrame = frame;

    Node* dotsRow = UiNode("PageDots", root);
    PlaceBox(dotsRow, Box::Around({540, 1590}, {900, 40}), Keep::Bottom);
    dotsRow->AddComponent<PageDots>()->frame = frame;
    Node* hint = UiNode("Hint", root);
    PlaceBox(hint, Box::Around({540, 1670}, {900, 60}), Keep::Bottom);
    AddLabel(hint, "Swipe for more levels", 40, kPlum)->SetAlpha(0.7f);

    frame->myScroller = recycling;
    // The frame gets the page as a template to copy from, not as a node in this tree.
    frame->viewPref = FlowPanels::LevelMenuGroupTemplate();
    return root;
}

}  // namespace LevelMenu
