/*
 * Fills one strip tab and passes a press on its button to the registered listeners, with the tab's
 * current id as argument.
 */
#include "game/editor/OrderTab.h"

#include "engine/core/Node.h"
#include "game/core/SoundManager.h"

void OrderTab::OnCreate() {
    if (!btn) btn = node().GetComponent<vel::ui::Button>();
    if (auto* b = btn.Get()) {
        // The listener holds a Ref, not `this`, so a press after the tab is gone does nothing.
        vel::Ref<OrderTab> self(this);
        b->onClick.AddListener([self] {
            if (auto* tab = self.Get()) tab->OnBtnClick();
        });
    }
}

void OrderTab::SetupTab(int tabId, std::shared_ptr<vel::Sprite> sprite, const std::string& letter) {
    id = tabId;
    if (auto* img = icon.Get()) {
        // The null test must come before the move on the next line, which empties `sprite`.
        img->node().SetActive(sprite != nullptr);
        img->SetSprite(std::move(sprite));
        img->SetPreserveAspect(true);
    }
    if (auto* label = text.Get()) {
        label->SetText(letter);
        label->node().SetActive(!letter.empty());
    }
}

void OrderTab::SetOnClickAction(std::function<void(int)> action) {
    if (action) onClickAction.push_back(std::move(action));
}

void OrderTab::OnBtnClick() {
    const int pressed = id;
    // The id and the list are copied first, since a listener may renumber this tab or add
    // listeners while the loop runs.
    const auto listeners = onClickAction;
    for (const auto& action : listeners) action(pressed);
    // Shown after the listeners, because the strip's own listener hides every border.
    EnableBorder(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(tabClickSound, 1);
}

void OrderTab::EnableBorder(bool isEnable) {
    if (auto* border = borderImg.Get()) border->node().SetActive(isEnable);
}

bool OrderTab::IsBorderShown() const {
    const auto* border = borderImg.Get();
    return border && border->node().activeSelf();
}
