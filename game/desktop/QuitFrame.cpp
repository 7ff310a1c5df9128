/*
 * Wires the exit panel's two buttons when it is created: each listener keeps a Ref to the panel
 * and checks it at the click, so neither touches a panel that is gone, and quitting hides the
 * panel before it asks the engine to stop.
 */
#include "game/desktop/QuitFrame.h"

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"

const vel::Template* QuitFrame::Template() { return vel::Templates::Find(kTemplate); }

void QuitFrame::OnCreate() {
    FrameBase::OnCreate();
    vel::Ref<QuitFrame> self(this);
    if (auto* b = cancelBtn.Get())
        b->onClick.AddListener([self] {
            if (auto* f = self.Get()) f->OnCancelBtn();
        });
    if (auto* b = quitBtn.Get())
        b->onClick.AddListener([self] {
            if (auto* f = self.Get()) f->OnQuitBtn();
        });
}

void QuitFrame::OnQuitBtn() {
    Hide(nullptr, true);
    vel::Engine::Get().RequestQuit();
}
