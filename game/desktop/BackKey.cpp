#include "game/desktop/BackKey.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInputField.h"
#include "game/core/Logs.h"
#include "game/desktop/QuitFrame.h"
#include "game/editor/GameFrame.h"
#include "game/editor/TutorialManager.h"
#include "game/menus/HomeFrame.h"
#include "game/ui/BoxController.h"
#include "game/ui/FrameManager.h"

namespace {

constexpr std::array<std::string_view, 6> kCloseNames{"btnBack", "cancelBtn", "closeBtn",
                                                      "close",   "btn_Back",  "skipBtn"};

// Searches depth first. An inactive node ends its branch, but a matching node whose button is
// disabled does not: its children and siblings are still tried.
vel::ui::Button* FindShownButton(vel::Node& n, std::string_view name) {
    if (!n.activeInHierarchy()) return nullptr;
    if (n.name() == name)
        if (auto* b = n.GetComponent<vel::ui::Button>(); b && b->IsActiveAndEnabled() && b->IsInteractable()) return b;
    for (size_t i = 0; i < n.childCount(); ++i)
        if (auto* b = FindShownButton(*n.child(i), name)) return b;
    return nullptr;
}

}  // namespace

vel::ui::Button* BackKey::CloseButtonOf(FrameBase& frame) {
    for (std::string_view name : kCloseNames)
        if (auto* b = FindShownButton(frame.node(), name)) return b;
    return nullptr;
}

void BackKey::OnFrame() {
    auto& input = vel::Input::Get();
    const bool down = input.KeyWentDown("Escape") || input.KeyWentDown("AC Back");
    // Sampled at the press because the field may have lost the focus by the release. A press and
    // release in one frame still work, as the press is handled first.
    if (down) fieldFocused_ = vel::ui::TextInputField::Focused() != nullptr;
    const bool up = input.KeyWentUp("Escape") || input.KeyWentUp("AC Back");
    if (!up) return;
    if (fieldFocused_) {
        fieldFocused_ = false;
        return;
    }
    Back();
}

bool BackKey::Back() {
    FrameManager* frames = FrameManager::IfPresent();
    // A blocking panel ("No connection") lies over everything else: it takes the key, and nothing behind it reacts.
    if (frames && frames->BlockingVisible()) return true;
    if (BoxController* boxes = BoxController::IfPresent())
        if (!boxes->IsEmptyStackBox() || boxes->isLockEscape || boxes->isLoadingShow) return false;
    // The walk-through's overlay lies over every panel: back skips it, as its Skip does.
    if (TutorialManager* tutorial = TutorialManager::Instance())
        if (vel::ui::Button* skip = tutorial->skipBtn.Get();
            skip && skip->node().activeInHierarchy() && skip->IsInteractable()) {
            skip->Press();
            return true;
        }
    if (!frames) return false;
    vel::Scene* scene = vel::Engine::Get().scenes().activeScene();
    const bool home = scene && scene->name() == "Home";
    // Only the panel drawn on top hears the key; the ones it covers never do.
    FrameBase* top = frames->TopVisible();
    if (!top) return home && ShowQuitFrame(*frames);
    if (vel::ui::Button* close = CloseButtonOf(*top)) {
        close->Press();
        return true;
    }
    if (auto* game = dynamic_cast<GameFrame*>(top)) {
        if (game->homeBtn && game->homeBtn->IsInteractable()) game->homeBtn->Press();
        return true;
    }
    if (home && dynamic_cast<HomeFrame*>(top)) return ShowQuitFrame(*frames);
    return true;  // a panel without a way back (the result screen, the introduction): it stays
}

bool BackKey::ShowQuitFrame(FrameManager& frames) {
    QuitFrame* quit = nullptr;
    for (auto& ref : frames.lstFrameReleases)
        if (auto* q = dynamic_cast<QuitFrame*>(ref.Get())) quit = q;
    if (!quit) {
        // The home screen's registry knows only its own panels: this one joins it.
        const vel::Template* made = QuitFrame::Template();
        if (!made)
            Logs::LogWarning("BackKey - no exit panel: " + std::string(QuitFrame::kTemplate) + " is not registered");
        quit = made ? vel::Instantiate<QuitFrame>(*made, &frames.node()) : nullptr;
        if (!quit) return false;
        frames.lstFrameReleases.emplace_back(quit);
    }
    quit->Show();
    return true;
}
