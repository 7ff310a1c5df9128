#include "game/scenes/screens/GameScreen.h"

#include <string>

#include "engine/core/Easing.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/UINativeAdView.h"
#include "game/editor/GameFrame.h"
#include "game/scenes/AdCardKit.h"
#include "game/scenes/EditorPanels.h"
#include "game/scenes/MenuPanelsKit.h"
#include "game/ui/UIAnchorPosition.h"
#include "game/ui/UIAnimation.h"

namespace GameScreen {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

namespace {

// A round button of the top bar, `x` from the reference's left edge: those on
// the left half keep their distance from the left corner, the others from the
// right one, so a wider screen spreads the bar to its corners.
ui::Button* TopButton(Node* bar, const std::string& name, const std::string& picture, float x, const char* icon) {
    ui::Button* button = RoundButton(bar, name, picture, {x - 540, 0}, 120, icon);
    Pin(&button->node(), {x < 540 ? 0.f : 1.f, 0.5f});
    return button;
}

// Slides `target` from `from` to `to` (anchored positions).
UIAnchorPosition* Slide(Node* owner, ui::RectTransform* target, Vec2 from, Vec2 to, float duration) {
    auto* t = owner->AddComponent<UIAnchorPosition>();
    t->target = target;
    t->from = from;
    t->to = to;
    t->duration = duration;
    t->ease = vel::Ease::OutQuad;
    return t;
}

}  // namespace

Node* Build(Node* parent) {
    Node* root = FrameRoot("GameFrame", parent);
    auto* frame = root->AddComponent<GameFrame>();

    // Top bar: leave, settings on the left; help, message box, camera and Done on the right.
    Node* bar = UiNode("TopBar", root);
    auto* barRect = bar->GetComponent<ui::RectTransform>();
    barRect->SetAnchors({0, 1}, {1, 1});
    barRect->SetPivot({0.5f, 1});
    barRect->SetSizeDelta({0, 188});
    frame->homeBtn = TopButton(bar, "homeBtn", "Button_Round_Pink", 92, "Home");
    frame->settingBtn = TopButton(bar, "settingBtn", "Button_Round_Lilac", 232, "Settings");
    frame->btnTutorial = TopButton(bar, "btnTutorial", "Button_Round_Mint", 458, "Help");
    frame->hideTextBoxBtn = TopButton(bar, "hideTextBoxBtn", "Button_Round_Mint", 598, "TextBoxOn");
    frame->cameraBtn = TopButton(bar, "cameraBtn", "Button_Round_Mint", 738, "CameraOn");
    frame->doneBtn = PillButton(bar, "doneBtn", "Button_Gold", {928 - 540, 0}, {240, 120}, "Done", "Done");
    Pin(&frame->doneBtn->node(), {1, 0.5f});
    // Shown only in camera mode: at the stage's right edge, under the message box.
    frame->swapCameraBtn =
        RoundButton(bar, "swapCameraBtn", "Button_Round_White", {968 - 540, 94 - 420}, 120, "SwapCamera");
    Pin(&frame->swapCameraBtn->node(), {1, 0.5f});
    if (Node* icon = frame->swapCameraBtn->node().Find("Icon")) icon->GetComponent<ui::Image>()->SetColor(kPlum);
    frame->cameraImg = frame->cameraBtn->node().Find("Icon")->GetComponent<ui::Image>();
    frame->hideTextBoxImg = frame->hideTextBoxBtn->node().Find("Icon")->GetComponent<ui::Image>();
    frame->cameraOn = IconSprite("CameraOn");
    frame->cameraOff = IconSprite("CameraOff");
    frame->textBoxOn = IconSprite("TextBoxOn");
    frame->textBoxOff = IconSprite("TextBoxOff");

    // The native ad card in its own band at the bottom of the stage, 1056-1156,
    // under the starting bouquet's gizmo (nothing shows while there is no ad).
    // Kept at its distance from the bottom edge, as the editor's bands are.
    frame->adView = CompactAdCard(root, {1000, 100}, 12);
    Place(&frame->adView->node(), {0, 1920 - 1106}, {1000, 100}, {0.5f, 0});

    // The editor: object strip, the five tabs, the panel holder.
    Node* editor = FillNode("Editor", root);
    EditorPanels::Build(editor);
    // Undo and redo: the bar has no room left, and under it the message box grows over them, so they
    // stand one above the other at the screen's left edge (x 16-136, y 770-890 and 900-1020: beside the
    // stage, clear of the starting wrapper's gizmo handles, above the ad band at 1056) and rise with the
    // editor.
    frame->undoBtn = RoundButton(editor, "undoBtn", "Button_Round_Mint", {76 - 540, 960 - 830}, 120, "Undo");
    Pin(&frame->undoBtn->node(), {0, 0.5f});
    frame->redoBtn = RoundButton(editor, "redoBtn", "Button_Round_Mint", {76 - 540, 960 - 960}, 120, "Redo");
    Pin(&frame->redoBtn->node(), {0, 0.5f});

    // Show: the bar drops in and the editor rises; hide: the reverse.
    auto* editorRect = editor->GetComponent<ui::RectTransform>();
    auto* showAnim = root->AddComponent<UIAnimation>();
    showAnim->transitions = {Slide(root, editorRect, {0, -800}, {0, 0}, 0.35f),
                             Slide(root, barRect, {0, 200}, {0, 0}, 0.3f)};
    auto* hideAnim = root->AddComponent<UIAnimation>();
    hideAnim->transitions = {Slide(root, editorRect, {0, 0}, {0, -800}, 0.35f),
                             Slide(root, barRect, {0, 0}, {0, 200}, 0.3f)};
    frame->showAnimation = showAnim;
    frame->hideAnimation = hideAnim;
    return root;
}

}  // namespace GameScreen
