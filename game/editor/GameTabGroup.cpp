/*
 * Turns tab presses into open panels. A press reaches OnTabClick, which moves the focus; the
 * focused tab's listener then calls its opener, which pushes a panel, filters it and places it in
 * the holder. currentGameTab and listTabFrame carry the state between presses. Listeners must be
 * bound before TurnOnFirstTab runs, because focusing the first tab is what opens the first panel.
 */
#include "game/editor/GameTabGroup.h"

#include "engine/ui/RectTransform.h"
#include "game/editor/GridTabFrame.h"
#include "game/editor/KeyboardTabFrame.h"
#include "game/editor/LevelManager.h"
#include "game/editor/TutorialManager.h"
#include "game/ui/FrameManager.h"

void GameTabGroup::SetupActionTab() {
    vel::Ref<GameTabGroup> self(this);
    // The helper captures by reference because it is used only inside this call. The listeners it
    // registers outlive the call, so they copy self and open.
    auto bind = [&](const vel::Ref<GameTab>& tab, void (GameTabGroup::*open)()) {
        GameTab* t = tab.Get();
        if (!t) return;
        t->SetOnFocusAction([self, open] {
            if (auto* group = self.Get()) (group->*open)();
        });
        t->SetOnTabClickAction([self](GameTab* pressed) {
            if (auto* group = self.Get()) group->OnTabClick(pressed);
        });
    };
    bind(flowerTab, &GameTabGroup::OnFlowerTab);
    bind(wrapperTab, &GameTabGroup::OnWrapperTab);
    bind(bowTab, &GameTabGroup::OnBowTab);
    bind(potTab, &GameTabGroup::OnPotTab);
    bind(backgroundTab, &GameTabGroup::OnBackgroundTab);
    listTabFrame.clear();
}

void GameTabGroup::TurnOnFirstTab() {
    if (node().childCount() == 0) return;
    // SetFocus ignores an unchanged state. Clearing the tabs first makes sure the SetFocus(true)
    // below is a real change and runs the focus listeners, even if the first tab was already
    // marked as focused.
    for (vel::Node* child : node().children())
        if (auto* tab = child->GetComponent<GameTab>()) tab->SetFocus(false);
    if (auto* first = node().child(0)->GetComponent<GameTab>()) {
        currentGameTab = first;
        first->SetFocus(true);
    }
    // Comes after the first panel is opened. It also runs when the first child has no GameTab, but
    // not when the group has no children.
    CheckFirstTutorialStep();
}

void GameTabGroup::OnTabClick(GameTab* gameTab) {
    if (!gameTab) return;
    // The pressed tab is left out on purpose. Unfocusing it too would make the SetFocus(true)
    // below a change again, and a second press would reopen its panel.
    for (vel::Node* child : node().children())
        if (auto* tab = child->GetComponent<GameTab>(); tab && tab != gameTab) tab->SetFocus(false);
    currentGameTab = gameTab;
    gameTab->SetFocus(true);
}

void GameTabGroup::OnFlowerTab() {
    FrameManager* frames = FrameManager::Instance();
    if (!frames) return;
    KeyboardTabFrame* keyboard = frames->Push<KeyboardTabFrame>();
    if (!keyboard) return;
    keyboard->SetObjectFilter(ObjectType::Flower, false, CurrentLevelTheme());
    PlaceInHolder(keyboard);
}

void GameTabGroup::OnWrapperTab() { OpenGrid(ObjectType::Wrapper); }
void GameTabGroup::OnBowTab() { OpenGrid(ObjectType::Bow); }
void GameTabGroup::OnPotTab() { OpenGrid(ObjectType::Pot); }
void GameTabGroup::OnBackgroundTab() { OpenGrid(ObjectType::Background); }

void GameTabGroup::OpenGrid(ObjectType type) {
    FrameManager* frames = FrameManager::Instance();
    if (!frames) return;
    GridTabFrame* grid = frames->Push<GridTabFrame>();
    if (!grid) return;
    grid->SetObjectFilter(type, true, LevelTheme::None);
    PlaceInHolder(grid);
}

void GameTabGroup::PlaceInHolder(FrameBase* frame) {
    // Reparenting is skipped when the panel already sits in the holder, as on later openings of
    // the same panel.
    if (vel::Node* holder = frameHolderTrans.Get(); holder && frame->node().parent() != holder)
        frame->node().SetParent(holder, false);
    ResetTransformFrame(frame);
    EnableFrameFocus(frame);
}

void GameTabGroup::ResetTransformFrame(FrameBase* frame) {
    if (!frame) return;
    auto* rect = frame->node().GetComponent<vel::ui::RectTransform>();
    if (!rect) rect = frame->node().AddComponent<vel::ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    vel::ui::RectTransform::MarkLayoutDirty();
}

void GameTabGroup::EnableFrameFocus(FrameBase* frame) {
    if (!frame) return;
    bool known = false;
    // Example: the first picture tab finds its panel unlisted, so it is hidden nothing and just
    // recorded, as Push has shown it. When Push returns that panel again for another tab, the loop
    // hides it along with the others, so it needs the Show below.
    for (auto& ref : listTabFrame) {
        if (auto* shown = ref.Get()) shown->Hide(nullptr, true);
        if (ref.Get() == frame) known = true;
    }
    if (known)
        frame->Show();
    else
        listTabFrame.emplace_back(frame);
}

LevelTheme GameTabGroup::CurrentLevelTheme() {
    const LevelManager* level = LevelManager::Instance();
    return level ? level->LevelTheme() : LevelTheme::Theme1;
}

void GameTabGroup::CheckFirstTutorialStep() {
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->CheckGameTutorial1();
}
