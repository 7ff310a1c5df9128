/*
 * Turns a focus change on a tab into an open picker panel. Focusing a tab runs the listener bound
 * in SetupActionTab, which calls OpenPanel; that pushes the keyboard or the grid, sets its filter,
 * and hands it to PlaceInHolder for parenting, stretching and the switch from the panel shown
 * before. The listeners must therefore be bound before TurnOnFirstTab focuses a tab. listTabFrame
 * carries the memory between switches: it tells EnableFrameFocus which panels to hide and whether
 * the new one has been here before.
 */
#include "game/editor/GameTabGroup.h"

#include "engine/ui/RectTransform.h"
#include "game/editor/GridTabFrame.h"
#include "game/editor/KeyboardTabFrame.h"
#include "game/editor/LevelManager.h"
#include "game/core/ObjectKinds.h"
#include "game/editor/TutorialManager.h"
#include "game/ui/FrameManager.h"

void GameTabGroup::SetupActionTab() {
    vel::Ref<GameTabGroup> self(this);
    for (const KindTab& kindTab : tabs) {
        GameTab* t = kindTab.tab.Get();
        if (!t) continue;
        // Captures a Ref, not a bare pointer, and looks it up on each call, so a listener that
        // finds the group gone does nothing.
        t->SetOnFocusAction([self, kind = kindTab.kind] {
            if (auto* group = self.Get()) group->OpenPanel(kind);
        });
        t->SetOnTabClickAction([self](GameTab* pressed) {
            if (auto* group = self.Get()) group->OnTabClick(pressed);
        });
    }
    listTabFrame.clear();
}

void GameTabGroup::TurnOnFirstTab() {
    if (node().childCount() == 0) return;
    // SetFocus ignores a state the tab already has. Unfocusing the first tab too makes the call
    // below a real change, so its focus listener runs and opens the panel.
    for (vel::Node* child : node().children())
        if (auto* tab = child->GetComponent<GameTab>()) tab->SetFocus(false);
    if (auto* first = node().child(0)->GetComponent<GameTab>()) {
        currentGameTab = first;
        first->SetFocus(true);
    }
    CheckFirstTutorialStep();
}

void GameTabGroup::OnTabClick(GameTab* gameTab) {
    if (!gameTab) return;
    // The pressed tab is left out on purpose: unfocusing it as well would turn a second press into
    // a fresh focus and open its panel again.
    for (vel::Node* child : node().children())
        if (auto* tab = child->GetComponent<GameTab>(); tab && tab != gameTab) tab->SetFocus(false);
    currentGameTab = gameTab;
    gameTab->SetFocus(true);
}

GameTab* GameTabGroup::TabOf(ObjectType kind) const {
    for (const KindTab& t : tabs)
        if (t.kind == kind) return t.tab.Get();
    return nullptr;
}

void GameTabGroup::OpenPanel(ObjectType kind) {
    FrameManager* frames = FrameManager::Instance();
    if (!frames) return;
    FrameBase* panel = nullptr;
    if (ObjectKinds::Of(kind).cell == ObjectKind::Cell::Key) {
        KeyboardTabFrame* keyboard = frames->Push<KeyboardTabFrame>();
        // The filter goes in before PlaceInHolder, so the panel has its new content by the time
        // EnableFrameFocus shows it.
        if (keyboard) keyboard->SetObjectFilter(kind, false, CurrentLevelTheme());
        panel = keyboard;
    } else {
        GridTabFrame* grid = frames->Push<GridTabFrame>();
        if (grid) grid->SetObjectFilter(kind, true, LevelTheme::None);
        panel = grid;
    }
    if (panel) PlaceInHolder(panel);
}

void GameTabGroup::PlaceInHolder(FrameBase* frame) {
    if (vel::Node* holder = frameHolderTrans.Get(); holder && frame->node().parent() != holder)
        frame->node().SetParent(holder, false);
    ResetTransformFrame(frame);
    EnableFrameFocus(frame);
}

void GameTabGroup::ResetTransformFrame(FrameBase* frame) {
    if (!frame) return;
    auto* rect = frame->node().GetComponent<vel::ui::RectTransform>();
    if (!rect) rect = frame->node().AddComponent<vel::ui::RectTransform>();
    // Anchors on the parent's corners with zero offsets give the panel exactly its parent's size:
    // in a 1000 x 600 holder it is 1000 x 600.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    vel::ui::RectTransform::MarkLayoutDirty();
}

void GameTabGroup::EnableFrameFocus(FrameBase* frame) {
    if (!frame) return;
    bool known = false;
    for (auto& ref : listTabFrame) {
        // This also hides `frame` itself when it is recorded, which is why a known panel needs
        // Show below; a new one was already shown by Push. Example: flower, bow, pot. Bow hides
        // the keyboard and records the grid; pot hides both, finds the grid known and shows it
        // again.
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
