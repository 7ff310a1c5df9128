#pragma once
// PhysicalKeyboard: plays the flower keyboard from a computer's keyboard.
//
// - A typed character presses the character key that carries it, on
//   whichever page: the keyboard turns to that page and the key gets the
//   pointer events of a tap (its flower, its sound, its pressed look).
// - Backspace presses the delete key for as long as it is held (so holding
//   it repeats as holding the key does), Return / Enter the line-break key,
//   Space the space key.
// - A space or a line break ("\n", "\r" or "\r\n") arriving as text (an
//   input method, a paste, a script's text "a b") presses the space or the
//   line-break key in its place among the characters; when the Space or
//   Return key event arrives in the same frame it stands for the first one,
//   so a window that sends both for one press types it once.
// - Nothing happens without a game screen, while a text field has the focus
//   (the debug console's filter), while the keyboard is not shown, or while
//   something covers it (a result screen, a settings or warning panel, a
//   tutorial step): the key's centre must hit the keyboard itself, as a tap
//   would have to.
// - Ctrl+Z presses the game screen's undo button, Ctrl+Shift+Z and Ctrl+Y its
//   redo button (either Ctrl, either Shift), as a tap would: only while the
//   button is shown, nothing covers its centre and no text field has the focus.
// - Made with the long-lived managers; it finds the keyboard of the scene
//   shown each frame. A character no key carries is left alone.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class KeyboardButtonController;
class KeyboardController;
namespace vel::ui {
class Button;
}

class PhysicalKeyboard : public vel::Component {
  public:
    // The key of the keyboard that types `character` (a UTF-8 character); null when none.
    static KeyboardButtonController* KeyFor(KeyboardController& keyboard, std::string_view character);
    // A fixed key of the keyboard by its node name ("KeyDelete", "KeySpace", "KeyEnter").
    static KeyboardButtonController* FixedKey(KeyboardController& keyboard, std::string_view nodeName);
    // Turns the keyboard to the page the key is on (nothing when it is shown).
    static void ShowPageOf(KeyboardController& keyboard, KeyboardButtonController& key);
    // The UTF-8 characters of a text, one string each.
    static std::vector<std::string> Characters(const std::string& text);

    void OnFrame() override;
    void OnDisable() override { ReleaseAll(false); }

  private:
    struct Press {
        vel::Ref<KeyboardButtonController> key;
        std::string heldKey;   // the physical key holding it; empty: released on the next frame
        bool clicked = false;  // the click already ran at the press
    };
    KeyboardController* Keyboard() const;
    void Shortcuts();
    // Whether a tap at the button's centre would reach it.
    static bool UnderPointerAt(vel::ui::Button& button);
    bool Covered(KeyboardController& keyboard) const;
    void Down(KeyboardButtonController& key, std::string heldKey, bool clickNow);
    void Up(Press& press, bool click);
    void ReleaseAll(bool click);

    std::vector<Press> pressed_;
};
