/*
 * Turns the release of the back key into one press of a button already on screen, so that button's
 * own handlers do the work. OnFrame watches the key and keeps in fieldFocused_ what the press
 * found; Back then tries its targets in a fixed order and stops at the first that takes the key.
 * Panels come from FrameManager's lstFrameReleases, where the exit panel is also kept for reuse.
 */
#include "game/desktop/BackKey.h"

#include <array>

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
#include "game/desktop/QuitFrame.h"
#include "game/editor/GameFrame.h"
#include "game/editor/TutorialManager.h"
#include "game/ui/BoxController.h"
#include "game/ui/FrameManager.h"

namespace {

// The order is a priority: each name is searched through the whole panel before the next, so a
// deep btnBack beats a closeBtn near the root.
constexpr std::array<std::string_view, 6> kCloseNames{"btnBack", "cancelBtn", "closeBtn", "close", "btn_Back", "skipBtn"};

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
    // isLockEscape and isLoadingShow stop the key here even with no box open.
    if (BoxController* boxes = BoxController::HasInstance() ? BoxController::Instance() : nullptr)
        if (!boxes->IsEmptyStackBox() || boxes->isLockEscape || boxes->isLoadingShow) return false;
    // The walk-through's overlay lies over every panel: back skips it, as its Skip does.
    if (TutorialManager* tutorial = TutorialManager::Instance())
        if (vel::ui::Button* skip = tutorial->skipBtn.Get();
            skip && skip->node().activeInHierarchy() && skip->IsInteractable()) {
            skip->Press();
            return true;
        }
    FrameManager* frames = FrameManager::HasInstance() ? FrameManager::Instance() : nullptr;
    if (!frames) return false;
    // Later frames draw over earlier ones: the top shown panel is the last shown one with a close button.
    for (auto it = frames->lstFrameReleases.rbegin(); it != frames->lstFrameReleases.rend(); ++it) {
        FrameBase* frame = it->Get();
        if (!frame || !frame->node().activeInHierarchy()) continue;
        if (vel::ui::Button* close = CloseButtonOf(*frame)) {
            close->Press();
            return true;
        }
    }
    // Reached only when no shown panel had a close button, so a panel over the game screen closes
    // before Home is pressed.
    for (auto& ref : frames->lstFrameReleases) {
        auto* game = dynamic_cast<GameFrame*>(ref.Get());
        if (game && game->node().activeInHierarchy() && game->homeBtn && game->homeBtn->IsInteractable()) {
            game->homeBtn->Press();
            return true;
        }
    }
    vel::Scene* scene = vel::Engine::Get().scenes().activeScene();
    if (scene && scene->name() == "Home") return ShowQuitFrame(*frames);
    return false;
}

bool BackKey::ShowQuitFrame(FrameManager& frames) {
    QuitFrame* quit = nullptr;
    for (auto& ref : frames.lstFrameReleases)
        if (auto* q = dynamic_cast<QuitFrame*>(ref.Get())) quit = q;
    if (!quit) {
        // The home screen's registry knows only its own panels: this one joins it.
        quit = vel::Instantiate<QuitFrame>(*QuitFrame::Template(), &frames.node());
        if (!quit) return false;
        // Added at the end, the exit panel is looked at first by the next back press, and later
        // calls reuse it instead of building another.
        frames.lstFrameReleases.emplace_back(quit);
    }
    quit->Show();
    return true;
}
