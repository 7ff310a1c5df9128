#include "game/scenes/EditorPanels.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/editor/BottomLayoutController.h"
#include "game/editor/Constant.h"
#include "game/editor/EditorPicture.h"
#include "game/editor/FitWidth.h"
#include "game/editor/FlowerSetSwitch.h"
#include "game/editor/GameTab.h"
#include "game/editor/GameTabGroup.h"
#include "game/editor/ObjectKinds.h"
#include "game/editor/GridTabFrame.h"
#include "game/editor/HoldDeleteKey.h"
#include "game/editor/Item.h"
#include "game/editor/ItemGroup.h"
#include "game/editor/KeyPressEffect.h"
#include "game/editor/KeyboardButtonController.h"
#include "game/editor/KeyboardController.h"
#include "game/editor/KeyboardTabFrame.h"
#include "game/editor/OrderTab.h"
#include "game/editor/OrderTabGroup.h"

namespace EditorPanels {

namespace {

using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

constexpr const char* kKeyboardTemplate = "UI/KeyboardTabFrame";
constexpr const char* kGridTemplate = "UI/GridTabFrame";
constexpr const char* kCellTemplate = "UI/GridItem";
constexpr const char* kStripTabTemplate = "UI/OrderTab";

// The palette of the UI art.
constexpr vel::Color kPlum{0x5A / 255.f, 0x3D / 255.f, 0x5C / 255.f, 1};
constexpr vel::Color kRose{0xF2 / 255.f, 0x7B / 255.f, 0xA0 / 255.f, 1};
constexpr vel::Color kPlumSoft{0x5A / 255.f, 0x3D / 255.f, 0x5C / 255.f, 0.7f};
constexpr vel::Color kGold{0xFF / 255.f, 0xC8 / 255.f, 0x57 / 255.f, 1};
constexpr vel::Color kCreamVeil{1.0f, 0.973f, 0.941f, 0.82f};
constexpr vel::Color kClear{1, 1, 1, 0};

constexpr float kReferenceHeight = 1920;

// Keyboard geometry (reference pixels): ten key columns, four rows.
constexpr float kKeyW = 100, kKeyH = 80, kGap = 6;
constexpr const char* kKeyCharacterFont = "DejaVu Sans";
constexpr float kPitchX = kKeyW + kGap, kPitchY = kKeyH + kGap;
constexpr float kKeysW = 10 * kKeyW + 9 * kGap;       // 1054
constexpr float kKeysH = 4 * kKeyH + 3 * kGap;        // 338
constexpr float kWideKeyW = kKeyW * 1.5f + kGap / 2;  // shift and delete: 153
constexpr float kPageKeyW = 2 * kKeyW + kGap;         // 206
// Editor tabs: five of 200 with 14 between them.
constexpr float kTabW = 200, kTabGap = 14;

std::shared_ptr<vel::Sprite> UiSprite(const std::string& name) { return EditorPicture("Sprites/UI/" + name); }
std::shared_ptr<vel::Sprite> IconSprite(const std::string& name) {
    return EditorPicture("Sprites/UI/Icons/Icon_" + name);
}
std::shared_ptr<vel::AudioClip> Sound(const std::string& name) {
    vel::AudioClip::RegisterResourceLoader();
    return vel::Resources::Load<vel::AudioClip>("Sounds/" + name);
}

// A UI node on the layer "UI" with a RectTransform.
Node* UiNode(const std::string& name, Node* parent) {
    Node* n = Node::Create(name, parent);
    n->SetLayer(Constant::uiLayerIndex);
    n->AddComponent<ui::RectTransform>();
    return n;
}
ui::RectTransform* Rect(Node* n) { return n->GetComponent<ui::RectTransform>(); }

// Places a node's rect `x` right and `y` down from its parent's top-left corner,
// pivoting on its centre (keys shrink and bounce about it).
ui::RectTransform* PlaceTopLeftCentred(Node* n, float x, float y, float w, float h) {
    auto* rt = Rect(n);
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({x + w / 2, -(y + h / 2)});
    rt->SetSizeDelta({w, h});
    return rt;
}
// A band across the whole width of the parent, `top` down from the top of the
// reference screen.
// It keeps its distance from the bottom edge, so on a taller screen the
// stage grows and the editor stays above the banner at the thumb.
ui::RectTransform* PlaceBand(Node* n, float top, float height) {
    auto* rt = Rect(n);
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetAnchoredPosition({0, kReferenceHeight - top - height});
    rt->SetSizeDelta({0, height});
    return rt;
}
// Centred on a point `pos` away from the parent's centre (y up).
ui::RectTransform* PlaceCentre(Node* n, Vec2 pos, Vec2 size) {
    auto* rt = Rect(n);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return rt;
}
// Fills the parent, inset by `inset` on every side.
ui::RectTransform* Fill(Node* n, float inset = 0) {
    auto* rt = Rect(n);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetOffsetMin({inset, inset});
    rt->SetOffsetMax({-inset, -inset});
    return rt;
}

ui::Image* AddImage(Node* n, std::shared_ptr<vel::Sprite> sprite, vel::Color color = vel::Color::White()) {
    auto* image = n->AddComponent<ui::Image>();
    const auto b = sprite ? sprite->border() : vel::SpriteBorder{};
    const bool sliced = b.left > 0 || b.right > 0 || b.top > 0 || b.bottom > 0;
    image->SetSprite(std::move(sprite));
    if (sliced) image->SetType(ui::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}
ui::Image* AddIcon(Node* n, const std::string& icon, vel::Color color) {
    auto* image = AddImage(n, IconSprite(icon), color);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}
ui::Text* AddLabel(Node* n, const std::string& text, float size, vel::Color color, ui::TextAnchor anchor) {
    auto* t = n->AddComponent<ui::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(anchor);
    t->SetBold(true);
    t->SetWrap(false);
    t->SetRaycastTarget(false);
    return t;
}
// The pressed look: the backdrop's picture swaps and the node bounces.
void AddPressLook(Node* n, ui::Button* button, ui::Image* backdrop, const std::string& normal,
                  const std::string& pressed, float pressedScale) {
    auto* look = n->AddComponent<KeyPressEffect>();
    look->button = button;
    look->backdrop = backdrop;
    if (!normal.empty()) look->normalSprite = UiSprite(normal);
    if (!pressed.empty()) look->pressedSprite = UiSprite(pressed);
    look->pressedScale = pressedScale;
}

// ---------------------------------------------------------------------------
// Keyboard

struct KeyboardBuild {
    std::shared_ptr<vel::AudioClip> click;  // every key's press sound
};

// A key card at (x, y) of the key block: the Key picture, a button that the
// press look scales, and the key component.
KeyboardButtonController* MakeKeyCard(Node* parent, const std::string& name, float x, float y, float w, bool fixed,
                                      const KeyboardBuild& kb) {
    Node* n = UiNode(name, parent);
    PlaceTopLeftCentred(n, x, y, w, kKeyH);
    const char* normal = fixed ? "Key_Function" : "Key";
    const char* pressed = fixed ? "Key_Function_Pressed" : "Key_Pressed";
    auto* bg = AddImage(n, UiSprite(normal));
    auto* button = n->AddComponent<ui::Button>();
    button->transition = ui::Button::Transition::None;
    auto* key = n->AddComponent<KeyboardButtonController>();
    key->isFixedKey = fixed;
    key->bgImg = bg;
    key->btn = button;
    key->keyClickSound = kb.click;
    AddPressLook(n, button, bg, normal, pressed, 0.9f);
    return key;
}

// A character key: its flower icon (shown at the icon's own size, in a
// holder scaled to the card) at the card's upper left and its character in
// the lower right corner, both on the card's face (the key's rect less the
// card picture's 2-unit edge and, below, its lip and shadow: 96 x 66 from
// 2 units under the key's top).
KeyboardButtonController* CharKey(Node* row, float x, float y, const KeyboardBuild& kb) {
    // Named by its code once the panel numbers its keys.
    KeyboardButtonController* key = MakeKeyCard(row, "KeyButton", x, y, kKeyW, false, kb);
    Node* holder = UiNode("IconHolder", &key->node());
    PlaceCentre(holder, {-18, 8}, {128, 128});
    holder->transform().SetLocalScale({0.42f, 0.42f, 1});
    Node* icon = UiNode("iconImg", holder);
    PlaceCentre(icon, {0, 0}, {128, 128});
    auto* iconImg = icon->AddComponent<ui::Image>();
    iconImg->SetRaycastTarget(false);
    icon->SetActive(false);  // until the key gets its flower
    key->iconImg = iconImg;
    Node* letter = UiNode("letterText", &key->node());
    auto* rt = Rect(letter);
    rt->SetAnchors({1, 0}, {1, 0});
    rt->SetPivot({1, 0});
    rt->SetAnchoredPosition({-6, 14});
    rt->SetSizeDelta({44, 38});
    // A sturdy face, so the small marks (. , ' ` : ;) read at the narrowest screen too.
    key->letterText = AddLabel(letter, "", 32, kPlum, ui::TextAnchor::MiddleRight);
    key->letterText->SetFont(kKeyCharacterFont);
    vel::Ref<KeyboardButtonController> ref(key);
    key->btn->onClick.AddListener([ref] {
        if (auto* k = ref.Get()) k->AddLetter();
    });
    return key;
}

// A fixed key with a caption or an icon, bound to `action`.
template <class Action>
KeyboardButtonController* FixedKey(Node* parent, const std::string& name, float x, float y, float w,
                                   const std::string& caption, const std::string& icon, vel::Color tint,
                                   const KeyboardBuild& kb, Action action) {
    KeyboardButtonController* key = MakeKeyCard(parent, name, x, y, w, true, kb);
    Node* inner = UiNode(icon.empty() ? "actionText" : "Icon", &key->node());
    if (icon.empty()) {
        Fill(inner);
        key->actionText = AddLabel(inner, caption, 34, kPlum, ui::TextAnchor::MiddleCenter);
    } else {
        PlaceCentre(inner, {0, 0}, {60, 60});
        AddIcon(inner, icon, tint);
    }
    vel::Ref<KeyboardButtonController> ref(key);
    key->btn->onClick.AddListener([ref, action] {
        if (auto* k = ref.Get()) action(*k);
    });
    return key;
}

// A page: a node over the whole key block whose keys show together.
Node* PageRow(Node* keys, const char* name, bool shown) {
    Node* row = UiNode(name, keys);
    Fill(row);
    row->SetActive(shown);
    return row;
}

void CharRow(Node* row, int count, float x0, float y, const KeyboardBuild& kb) {
    for (int i = 0; i < count; ++i) CharKey(row, x0 + float(i) * kPitchX, y, kb);
}

auto Pages(void (KeyboardController::*show)()) {
    return [show](KeyboardButtonController&) {
        if (auto* pages = KeyboardController::Instance()) (pages->*show)();
    };
}

Node* BuildKeyboard(Node* parent) {
    Node* root = UiNode("KeyboardTabFrame", parent);
    Fill(root);
    root->AddComponent<KeyboardTabFrame>();
    auto* pages = root->AddComponent<KeyboardController>();
    Node* tray = UiNode("Tray", root);
    Fill(tray);
    AddImage(tray, UiSprite("Keyboard_Background"));

    KeyboardBuild kb{Sound("Click_Key")};
    Node* keys = UiNode("Keys", root);
    PlaceCentre(keys, {0, 0}, {kKeysW, kKeysH});
    keys->AddComponent<FitWidth>()->margin = 6;
    const float row2 = kPitchY, row3 = 2 * kPitchY, row4 = 3 * kPitchY;
    const float lettersRow3 = kWideKeyW + kGap;            // after the shift key
    const float symbolsRow3 = kWideKeyW + kPitchX + kGap;  // after the wide page key
    const float symbolKeyW = kWideKeyW + kPitchX;

    // Collection order: small letters, capitals, digits, the two special pages.
    Node* s1 = PageRow(keys, "smallAlphaRow1", true);
    CharRow(s1, 10, 0, 0, kb);
    Node* s2 = PageRow(keys, "smallAlphaRow2", true);
    CharRow(s2, 9, kPitchX / 2, row2, kb);
    Node* s3 = PageRow(keys, "smallAlphaRow3", true);
    FixedKey(s3, "KeyShift", 0, row3, kWideKeyW, "", "Shift", kPlum, kb,
             Pages(&KeyboardController::ShowCapitalLetters));
    CharRow(s3, 7, lettersRow3, row3, kb);

    Node* c1 = PageRow(keys, "capitalAlphaRow1", false);
    CharRow(c1, 10, 0, 0, kb);
    Node* c2 = PageRow(keys, "capitalAlphaRow2", false);
    CharRow(c2, 9, kPitchX / 2, row2, kb);
    Node* c3 = PageRow(keys, "capitalAlphaRow3", false);
    FixedKey(c3, "KeyUnshift", 0, row3, kWideKeyW, "", "Shift", kRose, kb,
             Pages(&KeyboardController::ShowSmallLetters));
    CharRow(c3, 7, lettersRow3, row3, kb);

    Node* digits = PageRow(keys, "numbers", false);
    CharRow(digits, 10, 0, 0, kb);
    Node* n1 = PageRow(keys, "splCharsNum1", false);
    CharRow(n1, 10, 0, row2, kb);
    Node* n2 = PageRow(keys, "splCharsNum2", false);
    FixedKey(n2, "KeyMoreSymbols", 0, row3, symbolKeyW, "#+=", "", kPlum, kb,
             Pages(&KeyboardController::ShowSpecialChars));
    CharRow(n2, 6, symbolsRow3, row3, kb);
    Node* p1 = PageRow(keys, "splChars1", false);
    CharRow(p1, 10, 0, row2, kb);
    Node* p2 = PageRow(keys, "splChars2", false);
    FixedKey(p2, "KeyNumbers", 0, row3, symbolKeyW, "123", "", kPlum, kb,
             Pages(&KeyboardController::ShowSpecialCharsNum));
    CharRow(p2, 6, symbolsRow3, row3, kb);

    // Keys of every page.
    auto* del = FixedKey(keys, "KeyDelete", kKeysW - kWideKeyW, row3, kWideKeyW, "", "Backspace", kPlum, kb,
                         [](KeyboardButtonController& k) { k.DeleteLetter(); });
    auto* hold = del->node().AddComponent<HoldDeleteKey>();
    hold->keyboardButtonController = del;
    hold->tapSound = Sound("Delete_Tap");
    auto* toNumbers = FixedKey(keys, "actionNumbers", 0, row4, kPageKeyW, "123", "", kPlum, kb,
                               Pages(&KeyboardController::ShowSpecialCharsNum));
    auto* toSmall = FixedKey(keys, "actionSmallLetters", 0, row4, kPageKeyW, "abc", "", kPlum, kb,
                             Pages(&KeyboardController::ShowSmallLetters));
    auto* toCapital = FixedKey(keys, "actionCapitalLetters", 0, row4, kPageKeyW, "ABC", "", kPlum, kb,
                               Pages(&KeyboardController::ShowCapitalLetters));
    toSmall->node().SetActive(false);
    toCapital->node().SetActive(false);
    // The flower-set key: a flower tinted with the set's colour and the set's number.
    auto* flowerSet = FixedKey(keys, "KeyFlowerSet", kPageKeyW + kGap, row4, kKeyW, "", "Flower", kRose, kb,
                               [](KeyboardButtonController& k) {
                                   if (auto* sw = k.node().GetComponent<FlowerSetSwitch>()) sw->Toggle();
                               });
    auto* setSwitch = flowerSet->node().AddComponent<FlowerSetSwitch>();
    if (Node* icon = flowerSet->node().FindInDescendants("Icon")) {
        icon->SetName("flowerSetIcon");
        PlaceCentre(icon, {-12, 6}, {52, 52});
        setSwitch->flowerSetIcon = icon->GetComponent<ui::Image>();
    }
    Node* setLabel = UiNode("flowerSetText", &flowerSet->node());
    PlaceCentre(setLabel, {28, -14}, {36, 36});
    setSwitch->flowerSetText = AddLabel(setLabel, "1", 30, kPlum, ui::TextAnchor::MiddleCenter);
    FixedKey(keys, "KeySpace", kPageKeyW + kGap + kPitchX, row4, 5 * kKeyW + 4 * kGap, "space", "", kPlum, kb,
             [](KeyboardButtonController& k) { k.AddSpacing(); });
    FixedKey(keys, "KeyEnter", kKeysW - kPageKeyW, row4, kPageKeyW, "", "Enter", kPlum, kb,
             [](KeyboardButtonController& k) { k.BreakLine(); });

    pages->smallAlphaRow1 = s1, pages->smallAlphaRow2 = s2, pages->smallAlphaRow3 = s3;
    pages->capitalAlphaRow1 = c1, pages->capitalAlphaRow2 = c2, pages->capitalAlphaRow3 = c3;
    pages->numbers = digits;
    pages->splCharsNum1 = n1, pages->splCharsNum2 = n2;
    pages->splChars1 = p1, pages->splChars2 = p2;
    pages->actionNumbers = &toNumbers->node();
    pages->actionSmallLetters = &toSmall->node();
    pages->actionCapitalLetters = &toCapital->node();
    return root;
}

// ---------------------------------------------------------------------------
// Picture grid

Node* BuildGridCell(Node* parent) {
    Node* n = UiNode("Item", parent);
    auto* item = n->AddComponent<Item>();
    Node* bgNode = UiNode("background", n);
    Fill(bgNode);
    auto* bg = AddImage(bgNode, UiSprite("Cell"));
    auto* button = n->AddComponent<ui::Button>();
    button->SetTargetGraphic(bg);
    Node* iconNode = UiNode("icon", n);
    Fill(iconNode, 25);
    auto* icon = iconNode->AddComponent<ui::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    Node* borderNode = UiNode("border", n);
    Fill(borderNode, -6);
    auto* border = AddImage(borderNode, UiSprite("Cell_Selected"));
    border->SetRaycastTarget(false);
    borderNode->SetActive(false);
    Node* badgeNode = UiNode("adsIcon", n);
    auto* badgeRect = Rect(badgeNode);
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
    AddPressLook(n, button, nullptr, "", "", 0.94f);
    return n;
}

Node* BuildGrid(Node* parent) {
    Node* root = UiNode("GridTabFrame", parent);
    Fill(root);
    auto* frame = root->AddComponent<GridTabFrame>();
    Node* tray = UiNode("Tray", root);
    Fill(tray);
    AddImage(tray, UiSprite("Keyboard_Background"));

    Node* view = UiNode("scrollView", root);
    Fill(view, 8);
    AddImage(view, nullptr, kClear);  // catches drags between the cells
    auto* scroll = view->AddComponent<ui::ScrollView>();
    scroll->axis = ui::Axis::Vertical;

    Node* content = UiNode("itemGroup", view);
    auto* rt = Rect(content);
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
    grid->SetFitContent(false, true);
    scroll->SetContent(rt);
    auto* group = content->AddComponent<ItemGroup>();
    group->itemPrefab = vel::Templates::Find(kCellTemplate);

    frame->itemGroup = group;
    frame->gridLayoutGroup = grid;
    frame->scrollView = scroll;
    return root;
}

// ---------------------------------------------------------------------------
// Object strip and editor tabs

Node* BuildStripTab(Node* parent) {
    Node* n = UiNode("OrderTab", parent);
    Rect(n)->SetSizeDelta({96, 96});
    AddImage(n, UiSprite("StripTab_Unfocused"));
    auto* button = n->AddComponent<ui::Button>();
    auto* tab = n->AddComponent<OrderTab>();
    Node* borderNode = UiNode("borderImg", n);
    Fill(borderNode, -4);
    auto* border = AddImage(borderNode, UiSprite("StripTab_Focused"));
    border->SetRaycastTarget(false);
    borderNode->SetActive(false);
    Node* iconNode = UiNode("icon", n);
    Fill(iconNode, 10);
    auto* icon = iconNode->AddComponent<ui::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    Node* textNode = UiNode("text", n);
    auto* trt = Rect(textNode);
    trt->SetAnchors({1, 0}, {1, 0});
    trt->SetPivot({1, 0});
    trt->SetAnchoredPosition({-9, 8});
    trt->SetSizeDelta({40, 36});
    tab->text = AddLabel(textNode, "", 30, kPlum, ui::TextAnchor::LowerRight);
    tab->icon = icon;
    tab->borderImg = border;
    tab->btn = button;
    tab->tabClickSound = Sound("Click_Tab");
    AddPressLook(n, button, nullptr, "", "", 0.92f);
    return n;
}

GameTab* BuildTab(Node* row, const char* name, const char* icon, const std::shared_ptr<vel::AudioClip>& click) {
    Node* n = UiNode(name, row);
    Rect(n)->SetSizeDelta({kTabW, 112});
    auto* img = AddImage(n, UiSprite("Tab_Unfocused"));
    auto* button = n->AddComponent<ui::Button>();
    auto* tab = n->AddComponent<GameTab>();
    tab->focusSprite = UiSprite("Tab_Focused");
    tab->unFocusSprite = UiSprite("Tab_Unfocused");
    tab->buttonImg = img;
    tab->btn = button;
    tab->tabClickSound = click;
    Node* iconNode = UiNode("icon", n);
    PlaceCentre(iconNode, {0, 0}, {76, 76});
    tab->iconImg = AddIcon(iconNode, icon, kPlum);
    tab->iconFocusColor = kRose;
    tab->iconUnfocusColor = kPlumSoft;
    AddPressLook(n, button, nullptr, "", "", 0.94f);
    return tab;
}

void RegisterTemplates() {
    // Registered once per registry (tests may clear it between runs).
    if (vel::Templates::Find(kKeyboardTemplate) && vel::Templates::Find(kGridTemplate) &&
        vel::Templates::Find(kCellTemplate) && vel::Templates::Find(kStripTabTemplate))
        return;
    vel::Templates::Register(vel::Template::Make<Item>(kCellTemplate, BuildGridCell));
    vel::Templates::Register(vel::Template::Make<OrderTab>(kStripTabTemplate, BuildStripTab));
    vel::Templates::Register(vel::Template::Make<KeyboardTabFrame>(kKeyboardTemplate, BuildKeyboard));
    vel::Templates::Register(vel::Template::Make<GridTabFrame>(kGridTemplate, BuildGrid));
}

}  // namespace

std::vector<const vel::Template*> PanelTemplates() {
    RegisterTemplates();
    return {vel::Templates::Find(kKeyboardTemplate), vel::Templates::Find(kGridTemplate)};
}

OrderTabGroup* BuildObjectStrip(vel::Node* parent, float top, float height) {
    RegisterTemplates();
    Node* band = UiNode("ObjectStrip", parent);
    PlaceBand(band, top, height);
    AddImage(band, UiSprite("Pixel"), kCreamVeil);
    Node* view = UiNode("stripView", band);
    Fill(view, 0);
    auto* viewRect = Rect(view);
    viewRect->SetOffsetMin({16, 0});
    viewRect->SetOffsetMax({-16, 0});
    AddImage(view, nullptr, kClear);
    // One tab per object: only the tabs in view are drawn.
    view->AddComponent<ui::RectMask>()->skipChildrenOutside = true;
    auto* scroll = view->AddComponent<ui::ScrollView>();
    scroll->axis = ui::Axis::Horizontal;

    Node* content = UiNode("OrderTabGroup", view);
    auto* rt = Rect(content);
    rt->SetAnchors({0, 0}, {0, 1});
    rt->SetPivot({0, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});
    auto* row = content->AddComponent<ui::RowLayout>();
    row->SetSpacing(12);
    row->SetPadding({4, 4, 0, 0});
    row->SetChildAlignment({0, 0.5f});
    row->SetFitContent(true, false);
    scroll->SetContent(rt);
    auto* strip = content->AddComponent<OrderTabGroup>();
    strip->tabPrefab = vel::Templates::Find(kStripTabTemplate);
    strip->scrollView = scroll;
    return strip;
}

BottomLayoutController* BuildPanelHolder(vel::Node* parent, float top, float height) {
    Node* holder = UiNode("frameHolderTrans", parent);
    PlaceBand(holder, top, height);
    auto* bottom = holder->AddComponent<BottomLayoutController>();
    bottom->frameTabHolder = holder;
    return bottom;
}

GameTabGroup* BuildEditorTabs(vel::Node* parent, vel::Node* frameHolder, float top, float height) {
    Node* row = UiNode("GameTabGroup", parent);
    auto* rowRect = PlaceBand(row, top, height);
    // A fixed row centred in the band, shrunk on a narrower canvas.
    rowRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    // One tab per kind (five: 1056 wide), shrunk to the canvas by FitWidth.
    const float tabs = static_cast<float>(ObjectKinds::All().size());
    rowRect->SetSizeDelta({tabs * kTabW + (tabs - 1) * kTabGap, height});
    row->AddComponent<FitWidth>()->margin = 4;
    auto* layout = row->AddComponent<ui::RowLayout>();
    layout->SetSpacing(kTabGap);
    layout->SetChildAlignment({0.5f, 0.5f});
    auto click = Sound("Click_Tab");
    auto* group = row->AddComponent<GameTabGroup>();
    for (const ObjectKind& kind : ObjectKinds::All())
        group->tabs.push_back({kind.type, BuildTab(row, kind.tab, kind.tabIcon, click)});
    group->frameHolderTrans = frameHolder;
    return group;
}

Built Build(vel::Node* parent, const Layout& layout) {
    Built built;
    built.orderTabGroup = BuildObjectStrip(parent, layout.stripTop, layout.stripHeight);
    built.holder = BuildPanelHolder(parent, layout.holderTop, layout.holderHeight);
    built.frameHolderTrans = &built.holder->node();
    built.gameTabGroup = BuildEditorTabs(parent, built.frameHolderTrans, layout.tabsTop, layout.tabsHeight);
    return built;
}

}  // namespace EditorPanels
