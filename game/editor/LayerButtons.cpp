/*
 * Binds the two restack buttons and keeps their dimming in step with the bouquet. History changes
 * only set dirty_ and OnLateFrame does the refresh, so several changes in one frame cost one
 * refresh. The selection is not signalled here, so its index is compared with shownFor_ each late
 * frame.
 */
#include "game/editor/LayerButtons.h"

#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "game/editor/GameController.h"
#include "game/editor/GameFrame.h"

void LayerButtons::OnFirstFrame() {
    auto bind = [](const vel::Ref<vel::ui::Button>& button, Bouquet::Stack to) {
        if (button)
            button->onClick.AddListener([to] {
                if (auto* game = GameController::IfPresent()) game->RestackSelected(to);
            });
    };
    bind(bringToFrontBtn, Bouquet::Stack::ToFront);
    bind(sendToBackBtn, Bouquet::Stack::ToBack);
    if (GameController* game = GameController::IfPresent()) {
        // The listener stays in the controller's list, so it holds a Ref and does nothing once
        // this component is gone.
        vel::Ref<LayerButtons> self = this;
        game->onHistoryChanged.push_back([self] {
            if (self) self->dirty_ = true;
        });
    }
    Refresh();
}

void LayerButtons::OnLateFrame() {
    const GameController* game = GameController::IfPresent();
    const int selected = game ? game->SelectedIndex() : -1;
    if (dirty_ || selected != shownFor_) Refresh();
}

void LayerButtons::Refresh() {
    dirty_ = false;
    const GameController* game = GameController::IfPresent();
    shownFor_ = game ? game->SelectedIndex() : -1;
    const bool editing = game && game->IsEditing();
    GameFrame::ShowAvailable(bringToFrontBtn.Get(), editing && game->CanRestackSelected(Bouquet::Stack::ToFront));
    GameFrame::ShowAvailable(sendToBackBtn.Get(), editing && game->CanRestackSelected(Bouquet::Stack::ToBack));
}
