/*
 * Keeps one tab's focus state, picture and tint, and passes presses on to listeners. A press does
 * not change the focus by itself: a click listener such as GameTabGroup::OnTabClick calls
 * SetFocus, which redraws the tab and then runs the focus listeners.
 */
#include "game/editor/GameTab.h"

#include "engine/core/Node.h"
#include "game/core/SoundManager.h"

void GameTab::OnCreate() {
    if (!btn) btn = node().GetComponent<vel::ui::Button>();
    if (auto* b = btn.Get()) {
        vel::Ref<GameTab> self(this);
        b->onClick.AddListener([self] {
            if (auto* tab = self.Get()) tab->OnBtnClick();
        });
    }
    ShowState();
}

void GameTab::SetOnTabClickAction(std::function<void(GameTab*)> action) {
    if (action) onTabClickAction.push_back(std::move(action));
}

void GameTab::SetOnFocusAction(std::function<void()> action) {
    if (action) onFocusAction.push_back(std::move(action));
}

void GameTab::SetFocus(bool focus) {
    if (focus == isFocus) return;
    isFocus = focus;
    ShowState();
    if (!focus) return;
    // Runs over a copy, since a listener that registers another one would grow the vector during
    // the loop.
    const auto listeners = onFocusAction;
    for (const auto& action : listeners) action();
}

void GameTab::OnBtnClick() {
    const auto listeners = onTabClickAction;
    for (const auto& action : listeners) action(this);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(tabClickSound, 1);
}

void GameTab::ShowState() {
    if (auto* img = buttonImg.Get()) {
        const auto& picture = isFocus ? focusSprite : unFocusSprite;
        // Without a picture for this state the button keeps the one it has.
        if (picture) img->SetSprite(picture);
    }
    if (auto* icon = iconImg.Get()) icon->SetColor(isFocus ? iconFocusColor : iconUnfocusColor);
}
