/*
 * Gives a keyboard key its label, icon and flower picture, and passes its presses to the
 * GameController. SetObjectData shows the icon at once but loads the larger-purpose stage picture
 * through LoadFlower only when the key is active, or else when AddLetter needs it. Fixed keys skip
 * the naming, icon and picture steps. The editing calls do nothing without a controller.
 */
#include "game/editor/KeyboardButtonController.h"

#include <string_view>

#include "engine/core/Node.h"
#include "game/core/Logs.h"
#include "game/core/SoundManager.h"
#include "game/editor/EditorPicture.h"
#include "game/editor/GameController.h"
#include "game/editor/OrderTabGroup.h"

namespace {
std::shared_ptr<vel::Sprite> KeyPicture(const std::string& path) { return EditorPicture(path); }
}  // namespace

void KeyboardButtonController::OnCreate() {
    if (!btn) btn = node().GetComponent<vel::ui::Button>();
    if (auto* b = btn.Get()) {
        vel::Ref<KeyboardButtonController> self(this);
        // This listener only plays the sound. Calling DeleteLetter directly, as HoldDeleteKey
        // does, makes no click, so that component plays its own.
        b->onClick.AddListener([self] {
            if (auto* key = self.Get()) key->PlayClickSound();
        });
    }
}

void KeyboardButtonController::SetKeyCode(KeyCodeGame code) {
    keyCode = code;
    UpdateName();
}

bool KeyboardButtonController::IsSmallMark(const std::string& letter) {
    // Size is counted in bytes, so a mark stored as several UTF-8 bytes is not treated as small.
    return letter.size() == 1 && std::string_view(".,'`:;\"").find(letter[0]) != std::string_view::npos;
}

void KeyboardButtonController::SetLetter(const std::string& letter) {
    auto* t = letterText.Get();
    if (!t) return;
    // Remembers the label's own size once, on the first call. Scaling from the current size would
    // shrink the label again with each mark; this way a 40-unit label returns to 40 when a letter
    // follows a comma.
    if (letterFontSize <= 0) letterFontSize = t->fontSize();
    t->SetFontSize(IsSmallMark(letter) ? letterFontSize * kMarkScale : letterFontSize);
    t->SetText(letter);
}

std::string KeyboardButtonController::Letter() const {
    const auto* t = letterText.Get();
    return t ? t->text() : std::string();
}

void KeyboardButtonController::SetObjectData(std::shared_ptr<ObjectData> data) {
    objectData = std::move(data);
    UpdateData();
}

void KeyboardButtonController::UpdateName() {
    if (isFixedKey) return;
    node().SetName("KeyButton_" + ToString(keyCode));
}

void KeyboardButtonController::UpdateData() {
    if (isFixedKey || !objectData) return;
    if (auto* icon = iconImg.Get()) {
        auto picture = KeyPicture(objectData->Icon());
        // A key whose icon fails to load hides the image instead of showing the previous entry's
        // icon.
        icon->node().SetActive(picture != nullptr);
        if (picture) {
            icon->SetSprite(std::move(picture));
            // Must follow SetSprite, since the native size is that of the sprite now set.
            icon->SetNativeSize();
        }
    }
    // LoadFlower keeps a picture it already holds, so the old entry's must be dropped for the new
    // one to load.
    sprite.reset();
    if (node().activeInHierarchy()) LoadFlower();
}

void KeyboardButtonController::LoadFlower() {
    if (!sprite && !isFixedKey && objectData) sprite = KeyPicture(objectData->Sprite());
}

void KeyboardButtonController::AddLetter() {
    if (!GameController::HasInstance()) return;
    const std::string letter = Letter();
    // Covers a key that was inactive when its entry was set. The picture may still be null, as on
    // a fixed key, and a key without an entry passes an empty id.
    LoadFlower();
    GameController::Instance()->AddLetter(letter, sprite, objectData ? objectData->ID() : std::string());
    Logs::Log(letter + " is pressed", &node());
}

void KeyboardButtonController::DeleteLetter() {
    if (auto* found = GameController::IfPresent()) found->DeleteLastLetter();
}

void KeyboardButtonController::AddSpacing() {
    if (auto* found = GameController::IfPresent()) found->AddSpacing();
}

void KeyboardButtonController::BreakLine() {
    if (auto* found = GameController::IfPresent()) found->BreakLine();
}

void KeyboardButtonController::PlayClickSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(keyClickSound, 1);
}
