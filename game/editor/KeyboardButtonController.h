#pragma once
// KeyboardButtonController: one key of the flower keyboard.
//
// - A character key (isFixedKey false) carries a key code, the character it
//   types (letterText) and the flower of its key code (objectData; its stage
//   picture in `sprite`, its icon in iconImg). KeyboardTabFrame hands out the
//   codes, characters and flowers; keys of one code share one flower.
// - A fixed key (space, line break, delete, page switches) has only a
//   caption (actionText) or an icon; it gets no code, character or flower.
// - Which action a key performs is bound when the keyboard is built:
//   character keys AddLetter, the delete key DeleteLetter, the space key
//   AddSpacing, the line-break key BreakLine. Each action does nothing when
//   the scene has no GameController.
// - Every press plays keyClickSound at volume scale 1 (listener added when
//   the key is created, ahead of the action).
// - A character key's node is named "KeyButton_{code}" ("KeyButton_Q",
//   "KeyButton_Special16") on its first frame and whenever its code is set.
// - The small marks (. , ' ` : ; ") are drawn kMarkScale times the
//   label's own size, so they read as well as a letter on the small card.
// - Pictures: `sprite` and the icon are loaded from the entry's resource
//   paths; an entry without an icon switches the icon image off. The icon is
//   shown at its picture's own size (SetNativeSize); the key's layout scales
//   the icon's holder to fit the card. The stage picture is loaded when the
//   key is shown (its page opens) or pressed, not with the whole keyboard:
//   a key on a page never opened costs no flower picture.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/KeyCodeGame.h"
#include "game/core/ObjectData.h"

class KeyboardButtonController : public vel::Component {
  public:
    bool isFixedKey = false;
    KeyCodeGame keyCode = KeyCodeGame::Q;
    vel::Ref<vel::ui::Image> bgImg;
    vel::Ref<vel::ui::Text> letterText;
    vel::Ref<vel::ui::Text> actionText;
    vel::Ref<vel::ui::Image> iconImg;
    vel::Ref<vel::ui::Button> btn;
    std::shared_ptr<vel::AudioClip> keyClickSound;
    std::shared_ptr<ObjectData> objectData;
    std::shared_ptr<vel::Sprite> sprite;  // the flower's stage picture; null: none yet
    float letterFontSize = 0;             // letterText's own size, taken at the first SetLetter; 0: not yet

    bool IsFixedKey() const { return isFixedKey; }
    KeyCodeGame KeyCode() const { return keyCode; }

    // Stores the code and renames the key's node.
    void SetKeyCode(KeyCodeGame code);
    // The character typed (the text of letterText), a small mark drawn larger.
    void SetLetter(const std::string& letter);
    static constexpr float kMarkScale = 1.5f;
    // Whether the character is one of the small marks drawn larger.
    static bool IsSmallMark(const std::string& letter);
    // The current text of letterText ("" without a label).
    std::string Letter() const;
    // Stores the entry and refreshes the icon and the stage picture.
    void SetObjectData(std::shared_ptr<ObjectData> data);

    // Key actions (see the header comment).
    void AddLetter();
    void DeleteLetter();
    void AddSpacing();
    void BreakLine();
    void PlayClickSound();

    void UpdateName();
    void UpdateData();

    void OnCreate() override;
    void OnEnable() override { LoadFlower(); }
    void OnFirstFrame() override { UpdateName(); }

  private:
    void LoadFlower();
};
