#include "game/desktop/PhysicalKeyboard.h"

#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInputField.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "game/editor/GameController.h"
#include "game/editor/GameFrame.h"
#include "game/editor/KeyboardButtonController.h"
#include "game/editor/KeyboardController.h"

namespace {

struct FixedBinding {
    const char* physical;
    const char* node;
};
constexpr std::array<FixedBinding, 4> kFixed{
    {{"Backspace", "KeyDelete"}, {"Return", "KeyEnter"}, {"Keypad Enter", "KeyEnter"}, {"Space", "KeySpace"}}};

bool IsUnder(const vel::Node* node, const vel::Node* ancestor) {
    for (const vel::Node* n = node; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

// Visits hidden nodes too, which is how keys on other pages are found.
template <class F>
void ForEachKey(vel::Node& n, F&& f) {
    for (auto* key : n.GetComponents<KeyboardButtonController>()) f(*key);
    for (size_t i = 0; i < n.childCount(); ++i) ForEachKey(*n.child(i), f);
}

// Keeps walking past the first canvas, so with nested canvases the outermost one is returned.
vel::ui::Canvas* RootCanvas(vel::Node& n) {
    vel::ui::Canvas* top = nullptr;
    for (vel::Node* p = &n; p; p = p->parent())
        if (auto* c = p->GetComponent<vel::ui::Canvas>()) top = c;
    return top;
}

}  // namespace

std::vector<std::string> PhysicalKeyboard::Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

namespace {

vel::ui::PointerEventData TapAt(KeyboardButtonController& key) {
    vel::ui::PointerEventData e;
    e.pressNode = &key.node();
    e.currentNode = &key.node();
    e.eligibleForClick = true;
    return e;
}

}  // namespace

KeyboardButtonController* PhysicalKeyboard::KeyFor(KeyboardController& keyboard, std::string_view character) {
    KeyboardButtonController* found = nullptr;
    ForEachKey(keyboard.node(), [&](KeyboardButtonController& key) {
        // Fixed keys are skipped whatever their letter, so space and line break must be looked up
        // with FixedKey.
        if (key.IsFixedKey() || key.Letter() != character) return;
        // Keys of one character on two pages: the one shown wins.
        if (!found || (!found->node().activeInHierarchy() && key.node().activeInHierarchy())) found = &key;
    });
    return found;
}

KeyboardButtonController* PhysicalKeyboard::FixedKey(KeyboardController& keyboard, std::string_view nodeName) {
    KeyboardButtonController* found = nullptr;
    ForEachKey(keyboard.node(), [&](KeyboardButtonController& key) {
        if (!found && key.node().name() == nodeName) found = &key;
    });
    return found;
}

KeyboardController* PhysicalKeyboard::Keyboard() const {
    if (!GameController::HasInstance()) return nullptr;
    KeyboardController* keyboard = KeyboardController::Instance();
    return keyboard && keyboard->node().activeInHierarchy() ? keyboard : nullptr;
}

bool PhysicalKeyboard::Covered(KeyboardController& keyboard) const {
    // Where a finger would touch the keyboard: the centre of a key that is shown.
    KeyboardButtonController* probe = FixedKey(keyboard, "KeySpace");
    // With no shown space key to aim at, the keyboard counts as covered and nothing is typed.
    if (!probe || !probe->node().activeInHierarchy()) return true;
    auto* rect = probe->node().GetComponent<vel::ui::RectTransform>();
    vel::ui::Canvas* canvas = RootCanvas(probe->node());
    if (!rect || !canvas) return true;
    const vel::ScreenRect box = canvas->ScreenRectOf(*rect);
    const vel::ui::RaycastHit hit = vel::ui::EventSystem::Ensure().Raycast({box.centerX(), box.centerY()});
    // Any node below the keyboard counts as a hit on it, not just the space key; hitting nothing
    // counts as covered.
    return !hit || !IsUnder(hit.node, &keyboard.node());
}

// A key under none of these rows leaves the page as it is, so callers check again that the key is
// active before pressing it.
void PhysicalKeyboard::ShowPageOf(KeyboardController& keyboard, KeyboardButtonController& key) {
    if (key.node().activeInHierarchy()) return;
    auto in = [&](const vel::Ref<vel::Node>& group) { return group && IsUnder(&key.node(), group.Get()); };
    if (in(keyboard.smallAlphaRow1) || in(keyboard.smallAlphaRow2) || in(keyboard.smallAlphaRow3))
        keyboard.ShowSmallLetters();
    else if (in(keyboard.capitalAlphaRow1) || in(keyboard.capitalAlphaRow2) || in(keyboard.capitalAlphaRow3))
        keyboard.ShowCapitalLetters();
    else if (in(keyboard.splChars1) || in(keyboard.splChars2))
        keyboard.ShowSpecialChars();
    else if (in(keyboard.numbers) || in(keyboard.splCharsNum1) || in(keyboard.splCharsNum2))
        keyboard.ShowSpecialCharsNum();
}

void PhysicalKeyboard::Down(KeyboardButtonController& key, std::string heldKey, bool clickNow) {
    vel::ui::PointerEventData e = TapAt(key);
    for (size_t i = 0; i < key.node().componentCount(); ++i)
        if (auto* h = dynamic_cast<vel::ui::PointerDownHandler*>(key.node().component(i))) h->OnPointerDown(e);
    Press press{vel::Ref<KeyboardButtonController>(&key), std::move(heldKey), clickNow};
    if (clickNow) {
        for (size_t i = 0; i < key.node().componentCount(); ++i)
            if (auto* h = dynamic_cast<vel::ui::PointerClickHandler*>(key.node().component(i))) h->OnPointerClick(e);
    }
    pressed_.push_back(std::move(press));
}

void PhysicalKeyboard::Up(Press& press, bool click) {
    KeyboardButtonController* key = press.key.Get();
    if (!key) return;
    vel::ui::PointerEventData e = TapAt(*key);
    for (size_t i = 0; i < key->node().componentCount(); ++i)
        if (auto* h = dynamic_cast<vel::ui::PointerUpHandler*>(key->node().component(i))) h->OnPointerUp(e);
    // A hold that repeated takes its click back in its pointer-up (HoldDeleteKey).
    if (click && !press.clicked && e.eligibleForClick)
        for (size_t i = 0; i < key->node().componentCount(); ++i)
            if (auto* h = dynamic_cast<vel::ui::PointerClickHandler*>(key->node().component(i))) h->OnPointerClick(e);
}

void PhysicalKeyboard::ReleaseAll(bool click) {
    // The list is moved out first, so a handler that reaches pressed_ does not disturb the loop;
    // clear then puts the moved-from vector in a known state.
    auto presses = std::move(pressed_);
    pressed_.clear();
    for (Press& p : presses) Up(p, click);
}

bool PhysicalKeyboard::UnderPointerAt(vel::ui::Button& button) {
    auto* rect = button.node().GetComponent<vel::ui::RectTransform>();
    vel::ui::Canvas* canvas = RootCanvas(button.node());
    if (!rect || !canvas) return false;
    const vel::ScreenRect box = canvas->ScreenRectOf(*rect);
    const vel::ui::RaycastHit hit = vel::ui::EventSystem::Ensure().Raycast({box.centerX(), box.centerY()});
    return hit && IsUnder(hit.node, &button.node());
}

void PhysicalKeyboard::Shortcuts() {
    const auto& input = vel::Input::Get();
    const bool z = input.KeyWentDown("Z"), y = input.KeyWentDown("Y");
    if (!z && !y) return;
    if (!input.KeyHeld("Left Ctrl") && !input.KeyHeld("Right Ctrl")) return;
    if (vel::ui::TextInputField::Focused()) return;
    const bool shift = input.KeyHeld("Left Shift") || input.KeyHeld("Right Shift");
    GameFrame* screen = vel::Engine::Get().FindFirst<GameFrame>();
    if (!screen || !screen->node().activeInHierarchy()) return;
    vel::ui::Button* button = (y || shift) ? screen->redoBtn.Get() : screen->undoBtn.Get();
    // As a tap would: only a button that is shown and that nothing covers.
    if (button && button->node().activeInHierarchy() && UnderPointerAt(*button)) button->Press();
}

void PhysicalKeyboard::OnFrame() {
    auto& input = vel::Input::Get();
    Shortcuts();
    // Releases first: a typed character's key comes up a frame after it went down,
    // a held key when its physical key does.
    std::vector<Press> still;
    for (Press& p : pressed_) {
        if (p.heldKey.empty() || !input.KeyHeld(p.heldKey))
            Up(p, true);
        else
            still.push_back(std::move(p));
    }
    pressed_ = std::move(still);

    bool keyArrived = !input.textThisFrame().empty();
    for (const FixedBinding& b : kFixed) keyArrived = keyArrived || input.KeyWentDown(b.physical);
    // Asking whether a panel covers the keyboard casts a ray through the UI: only worth it
    // when a physical key arrives or a held one may have to come up.
    if (!keyArrived && pressed_.empty()) return;

    KeyboardController* keyboard = Keyboard();
    const bool typing = keyboard && !vel::ui::TextInputField::Focused() && !Covered(*keyboard);
    if (!typing) {
        // A panel came over a held key: it comes up without acting, as a cancelled touch.
        ReleaseAll(false);
        return;
    }
    // A space or a line break can come both as a key and as text (a window sends
    // both for one press); the key event stands for the first such character.
    bool spaceKeyed = false, breakKeyed = false;
    for (const FixedBinding& b : kFixed) {
        if (!input.KeyWentDown(b.physical)) continue;
        const std::string_view node = b.node;
        spaceKeyed = spaceKeyed || node == "KeySpace";
        breakKeyed = breakKeyed || node == "KeyEnter";
        if (KeyboardButtonController* key = FixedKey(*keyboard, b.node))
            if (key->node().activeInHierarchy()) Down(*key, b.physical, false);
    }
    const std::vector<std::string> typed = Characters(input.textThisFrame());
    for (size_t i = 0; i < typed.size(); ++i) {
        const std::string& ch = typed[i];
        KeyboardButtonController* key = nullptr;
        if (ch == " " || ch == "\n" || ch == "\r") {
            // Text of its own (an input method, a paste, a script) presses the fixed key.
            bool& keyed = ch == " " ? spaceKeyed : breakKeyed;
            if (ch == "\r" && i + 1 < typed.size() && typed[i + 1] == "\n") continue;  // "\r\n" is one break
            if (keyed) {
                keyed = false;
                continue;
            }
            key = FixedKey(*keyboard, ch == " " ? "KeySpace" : "KeyEnter");
        } else if (static_cast<unsigned char>(ch[0]) < 0x20) {
            continue;  // other control characters have no key
        } else {
            key = KeyFor(*keyboard, ch);
            if (key) ShowPageOf(*keyboard, *key);
        }
        if (key && key->node().activeInHierarchy()) Down(*key, {}, true);
    }
}
