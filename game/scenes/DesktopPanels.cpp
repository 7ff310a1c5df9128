/*
 * Builds the exit panel and joins the desktop managers to the launch list. The panel is only
 * described to the template registry here; its nodes are made when the template is instantiated.
 */
#include "game/scenes/DesktopPanels.h"

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "game/desktop/DesktopTemplates.h"
#include "game/desktop/QuitFrame.h"
#include "game/scenes/LaunchManagers.h"
#include "game/scenes/PanelKit.h"

namespace {
vel::Node* BuildQuitFrame(vel::Node* parent) {
    using namespace PanelKit;
    vel::Node* root = FrameRoot("QuitFrame", parent);
    auto* frame = root->AddComponent<QuitFrame>();
    vel::Node* card = PanelCard(*frame, "Velumbra", {900, 620});
    vel::Node* question = UiNode("Question", card);
    Place(question, {0, 120}, {780, 90});
    AddLabel(question, "Leave Velumbra?", 56, kPlum, vel::ui::TextAnchor::MiddleCenter, true);
    vel::Node* detail = UiNode("Detail", card);
    Place(detail, {0, 30}, {780, 80});
    AddLabel(detail, "Your saved bouquets stay in the album.", 38, kPlum);
    // Both buttons are centred 200 from the middle and 360 wide, so they span -380 to -20 and 20
    // to 380: 40 between them and 70 to each edge of the 900-wide card.
    frame->cancelBtn = PillButton(card, "cancelBtn", "Button_White", {-200, -160}, {360, 140}, "Cancel", {}, kPlum);
    frame->quitBtn = PillButton(card, "quitBtn", "Button_Pink", {200, -160}, {360, 140}, "Quit");
    return root;
}
}  // namespace

void DesktopPanels::Register() {
    // Registered first, so the paths added below already name known templates.
    DesktopTemplates::Register();
    for (const char* path : {DesktopTemplates::kPhysicalKeyboard, DesktopTemplates::kBackKey})
        LaunchManagers::Add(path);
    vel::Templates::Ensure<QuitFrame>(QuitFrame::kTemplate, BuildQuitFrame);
}
