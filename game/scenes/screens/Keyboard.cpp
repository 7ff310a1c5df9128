#include "game/scenes/screens/Keyboard.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/editor/FitWidth.h"
#include "game/editor/FlowerSetSwitch.h"
#include "game/editor/HoldDeleteKey.h"
#include "game/editor/KeyboardButtonController.h"
#include "game/editor/KeyboardController.h"
#include "game/editor/KeyboardTabFrame.h"
#include "game/scenes/PanelKit.h"
#include "game/scenes/screens/EditorPressLook.h"

namespace Keyboard {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

namespace {

// Keyboard geometry (reference pixels): ten key columns, four rows.
constexpr float kKeyW = 100, kKeyH = 80, kGap = 6;
constexpr const char* kKeyCharacterFont = "DejaVu Sans";
constexpr float kPitchX = kKeyW + kGap, kPitchY = kKeyH + kGap;
constexpr float kKeysW = 10 * kKeyW + 9 * kGap;       // 1054
constexpr float kKeysH = 4 * kKeyH + 3 * kGap;        // 338
constexpr float kWideKeyW = kKeyW * 1.5f + kGap / 2;  // shift and delete: 153
constexpr float kPageKeyW = 2 * kKeyW + kGap;         // 206

struct KeyboardBuild {
    std::shared_ptr<vel::AudioClip> click;  // every key's press sound
};

// A key card at (x, y) of the key block: the Key picture, a button that the
// press look scales, and the key component.
KeyboardButtonController* MakeKeyCard(Node* parent, const std::string& name, float x, float y, float w, bool fixed,
                                      const KeyboardBuild& kb) {
    Node* n = UiLayerNode(name, parent);
    // `x` right and `y` down from the key block's top-left corner, pivoting on
    // its centre (keys shrink and bounce about it).
    PlaceBox(n, {x, y, w, kKeyH}, Keep::TopLeft);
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
    EditorPressLook::Add(n, button, bg, normal, pressed, 0.9f);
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
    Node* holder = UiLayerNode("IconHolder", &key->node());
    Place(holder, {-18, 8}, {128, 128});
    holder->transform().SetLocalScale({0.42f, 0.42f, 1});
    Node* icon = UiLayerNode("iconImg", holder);
    Place(icon, {0, 0}, {128, 128});
    auto* iconImg = icon->AddComponent<ui::Image>();
    iconImg->SetRaycastTarget(false);
    icon->SetActive(false);  // until the key gets its flower
    key->iconImg = iconImg;
    Node* letter = UiLayerNode("letterText", &key->node());
    auto* rt = Rect(letter);
    rt->SetAnchors({1, 0}, {1, 0});
    rt->SetPivot({1, 0});
    rt->SetAnchoredPosition({-6, 14});
    rt->SetSizeDelta({44, 38});
    // A sturdy face, so the small marks (. , ' ` : ;) read at the narrowest screen too.
    key->letterText = AddLineLabel(letter, "", 32, kPlum, ui::TextAnchor::MiddleRight);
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
    Node* inner = UiLayerNode(icon.empty() ? "actionText" : "Icon", &key->node());
    if (icon.empty()) {
        Fill(inner);
        key->actionText = AddLineLabel(inner, caption, 34, kPlum, ui::TextAnchor::MiddleCenter);
    } else {
        Place(inner, {0, 0}, {60, 60});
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
    Node* row = UiLayerNode(name, keys);
    Fill(row);
    row->SetActive(shown);
    return row;
}

// `count` character keys side by side, `kGap` apart, from `x0` on the key row at `y`.
void CharRow(Node* row, int count, float x0, float y, const KeyboardBuild& kb) {
    const std::vector<Vec2> keys(size_t(count), Vec2{kKeyW, kKeyH});
    for (const Box& box : Row(x0, y + kKeyH / 2, keys, kGap)) CharKey(row, box.x, box.y, kb);
}

auto Pages(void (KeyboardController::*show)()) {
    return [show](KeyboardButtonController&) {
        if (auto* pages = KeyboardController::Instance()) (pages->*show)();
    };
}

}  // namespace

Node* Build(Node* parent) {
    Node* root = UiLayerNode("KeyboardTabFrame", parent);
    Fill(root);
    root->AddComponent<KeyboardTabFrame>();
    auto* pages = root->AddComponent<KeyboardController>();
    Node* tray = UiLayerNode("Tray", root);
    Fill(tray);
    AddImage(tray, UiSprite("Keyboard_Background"));

    KeyboardBuild kb{Sound("Click_Key")};
    Node* keys = UiLayerNode("Keys", root);
    Place(keys, {0, 0}, {kKeysW, kKeysH});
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
        Place(icon, {-12, 6}, {52, 52});
        setSwitch->flowerSetIcon = icon->GetComponent<ui::Image>();
    }
    Node* setLabel = UiLayerNode("flowerSetText", &flowerSet->node());
    Place(setLabel, {28, -14}, {36, 36});
    setSwitch->flowerSetText = AddLineLabel(setLabel, "1", 30, kPlum, ui::TextAnchor::MiddleCenter);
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

}  // namespace Keyboard
