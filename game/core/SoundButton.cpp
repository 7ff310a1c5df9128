/*
 * Makes sure a button exists, then adds a click listener that captures nothing and so does not
 * depend on this component's lifetime.
 */
#include "game/core/SoundButton.h"

#include "engine/core/Node.h"
#include "game/core/SoundManager.h"

void SoundButton::OnCreate() {
    if (!btn_Btn) {
        vel::ui::Button* own = node().GetComponent<vel::ui::Button>();
        btn_Btn = own ? own : node().AddComponent<vel::ui::Button>();
    }
    btn_Btn->onClick.AddListener([] {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(sound->soundButton, 1);
    });
}
