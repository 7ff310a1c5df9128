/*
 * Builds the continent chooser as a node tree and hands its parts to a ContinentsFrame. Each row
 * of one table becomes a card with a TabMember, and the cards are listed in a TabManager inside a
 * scrolling column. The select button starts hidden; a small component polls the frame's
 * `btn_Select` and `selectIndex` and shows a hint line while the button is away. Table row, card
 * index and `selectIndex` must therefore number the continents alike.
 */
#include "game/scenes/screens/ContinentsScreen.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsTemplates.h"
#include "game/ads/NativeAdSlot.h"
#include "game/ads/UINativeAdView.h"
#include "game/menus/ContinentsFrame.h"
#include "game/menus/TabManager.h"
#include "game/menus/TabMember.h"
#include "game/scenes/FlowPanels.h"
#include "game/scenes/PanelKit.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIScale.h"

namespace ContinentsScreen {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;
using FlowPanels::kContinentCount;

namespace {

// The line in the select button's place until the button comes: what to do,
// then, once a continent is chosen, that it counts.
class ContinentsHint : public vel::Component {
  public:
    vel::Ref<ContinentsFrame> frame;
    vel::Ref<ui::Text> label;
    // Polls the frame, so whoever shows the button or changes the choice need not notify the hint.
    // Both writes come after a comparison, so a frame without changes touches neither node nor
    // text.
    void OnLateFrame() override {
        ContinentsFrame* f = frame.Get();
        ui::Text* t = label.Get();
        if (!f || !t || !f->btn_Select) return;
        const bool show = !f->btn_Select->node().activeSelf();
        if (t->node().activeSelf() != show) t->node().SetActive(show);
        // An index outside the table gives an empty name and so the prompt; 1 gives "Asia it is!
        // One moment...".
        const std::string chosen = Name(f->selectIndex);
        const std::string text = chosen.empty() ? "Tap the continent you call home" : chosen + " it is! One moment...";
        if (t->text() != text) t->SetText(text);
    }
};

struct Continent {
    const char* name;
    const char* flowers;
    const char* icon;  // its two flowers, those the caption names
};
// A row's position is the continent's index, so reordering rows changes what an index means. Too
// few rows would still compile and leave null names.
constexpr Continent kContinents[kContinentCount] = {
    {"Africa", "Gerberas and daisies", "Sprites/Continents/Continent_Africa"},
    {"Asia", "Blossoms and lilies", "Sprites/Continents/Continent_Asia"},
    {"Europe", "Roses and tulips", "Sprites/Continents/Continent_Europe"},
    {"North America", "Asters and sunflowers", "Sprites/Continents/Continent_NorthAmerica"},
    {"South America", "Dahlias and cosmos", "Sprites/Continents/Continent_SouthAmerica"},
    {"Oceania", "Bells and wattle", "Sprites/Continents/Continent_Oceania"},
};

TabMember* ContinentCard(Node* content, int index) {
    const Continent& c = kContinents[index];
    Node* card = UiNode("Continent_" + std::to_string(index), content);
    Place(card, {}, {960, 220});
    AddPicture(card, "Panel_Cream");
    auto* button = card->AddComponent<ui::Button>();
    button->transition = ui::Button::Transition::Scale;
    button->pressedScale = 0.97f;

    Node* highlight = UiNode("objTurnOn", card);
    highlight->GetComponent<ui::RectTransform>()->Stretch();
    // Not a raycast target, like the badge and flower below, so a press falls through to the
    // card's own picture.
    AddPicture(highlight, "Cell_Selected", kRose)->SetRaycastTarget(false);
    highlight->SetActive(false);

    Node* badge = UiNode("Badge", card);
    Place(badge, {130, 0}, {170, 170}, {0, 0.5f});
    AddPicture(badge, "Button_Round_White")->SetRaycastTarget(false);
    Node* flower = UiNode("Flower", badge);
    Place(flower, {}, {132, 132});
    auto* picture = flower->AddComponent<ui::Image>();
    picture->SetSprite(vel::Resources::Load<vel::Sprite>(c.icon));
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);

    Node* name = UiNode("Name", card);
    // 330 is half the width, which puts the text's left edge 250 from the card's left, clear of
    // the badge ending at 130 + 85 = 215. Vertically the name covers -12 to 68 and the flowers
    // line -68 to -12, so the two meet and are centred together.
    Place(name, {250 + 330, 28}, {660, 80}, {0, 0.5f});
    AddLabel(name, c.name, 56, kPlum, ui::TextAnchor::MiddleLeft, true);
    Node* line = UiNode("Flowers", card);
    Place(line, {250 + 330, -40}, {660, 56}, {0, 0.5f});
    AddLabel(line, c.flowers, 40, kPlum, ui::TextAnchor::MiddleLeft)->SetAlpha(0.75f);

    auto* member = card->AddComponent<TabMember>();
    member->index = index;
    member->objTurnOn = highlight;
    member->button = button;
    return member;
}

}  // namespace

Node* Build(Node* parent) {
    Node* root = FrameRoot("ContinentsFrame", parent);
    auto* frame = root->AddComponent<ContinentsFrame>();
    // No backdrop of its own: the scene's sky shows between the cards.
    HeaderRibbon(root, "Choose your continent", 116, 800);

    Node* list = UiNode("rectScrollView", root);
    auto* listRect = list->GetComponent<ui::RectTransform>();
    // With a zero size delta the anchors alone set the rect: on a 1920-high parent it leaves 200
    // free above and 800 below, a window of 1120.
    listRect->SetAnchors({0, 800.f / 1920.f}, {1, 1 - 200.f / 1920.f});
    listRect->SetSizeDelta({0, 0});
    list->AddComponent<ui::Image>()->SetColor(vel::Color::Clear());  // catches the drags
    auto* scroll = list->AddComponent<ui::ScrollView>();
    scroll->axis = vel::ui::Axis::Vertical;

    Node* content = UiNode("tabManager", list);
    auto* contentRect = content->GetComponent<ui::RectTransform>();
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 1500});
    auto* column = content->AddComponent<ui::ColumnLayout>();
    column->SetSpacing(24);
    column->SetPadding({60, 60, 16, 16});  // cards 960 wide at the reference, narrower on slimmer screens
    column->SetStretchCross(true);
    column->SetChildAlignment({0.5f, 1});
    // The height follows the cards: 6 * 220 + 5 * 24 + 2 * 16 = 1472, more than the 1120 window,
    // so the column scrolls. The pivot at the top makes it grow downwards.
    column->SetFitContent(false, true);
    scroll->SetContent(contentRect);
    auto* tabs = content->AddComponent<TabManager>();
    // Appended in index order, so a card's place in the list equals its `index`.
    for (int i = 0; i < kContinentCount; ++i) tabs->lstTabmenber.emplace_back(ContinentCard(content, i));

    // The select button and, until it comes, the hint in its place, kept above the bottom edge.
    ui::Button* select = PillButton(root, "btn_Select", "Button_Pink", {}, {600, 140}, "Select", "Done");
    PlaceBox(&select->node(), Box::Around({540, 1218}, {600, 140}), Keep::Bottom);
    // The hint shows exactly while this node is inactive, so the starting state decides which of
    // the two is seen first.
    select->node().SetActive(false);
    Node* hint = UiNode("Hint", root);
    PlaceBox(hint, Box::Around({540, 1218}, {960, 70}), Keep::Bottom);
    auto* hintText = AddLabel(hint, "Tap the continent you call home", 44, kPlum);
    hintText->SetAlpha(0.8f);
    // Sits on the root, not on the hint node that it switches off and on again.
    auto* hinter = root->AddComponent<ContinentsHint>();
    hinter->frame = frame;
    hinter->label = hintText;

    // The standard card, shown at 68 % between the select button and the banner area.
    constexpr float kAdScale = 0.68f;
    UINativeAdView* ad = NativeAdSlot::Create(root, AdsTemplates::kNativeIndexFirstLaunch, NativeAdSlot::kDefaultSize);
    if (auto* adRect = ad->node().GetComponent<ui::RectTransform>()) {
        adRect->SetAnchors({0.5f, 0}, {0.5f, 0});
        // Puts the scaled card's lower edge 180 above the bottom, counting on a centre pivot: the
        // offset adds half the scaled height, so a new scale or default size moves only the upper
        // edge.
        adRect->SetAnchoredPosition({0, 170 + 10 + NativeAdSlot::kDefaultSize.y * kAdScale / 2});
        ad->node().transform().SetLocalScale({kAdScale, kAdScale, 1});
    }

    frame->btn_Select = select;
    frame->rectScrollView = listRect;
    frame->tabManager = tabs;
    frame->adNative = ad;

    auto* show = root->AddComponent<UIScale>();
    // Only the card column scales; ribbon, hint and ad stay still. OutBack passes full size
    // briefly before settling.
    show->target = content;
    show->from = {0.94f, 0.94f, 1};
    show->duration = 0.3f;
    show->ease = vel::Ease::OutBack;
    frame->showAnimation = MakeAnimation(root, {show});
    return root;
}

// Both bounds are tested because the hint passes `selectIndex` on unchecked.
const char* Name(int index) { return index >= 0 && index < kContinentCount ? kContinents[index].name : ""; }

}  // namespace ContinentsScreen
