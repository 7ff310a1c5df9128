#include "game/scenes/screens/GameScreen.h"

#include <string>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/UINativeAdView.h"
#include "game/editor/GameFrame.h"
#include "game/editor/LayerButtons.h"
#include "game/scenes/AdCardKit.h"
#include "game/scenes/EditorPanels.h"
#include "game/scenes/PanelKit.h"
#include "game/ui/UIAnchorPosition.h"
#include "game/ui/UIAnimation.h"

namespace GameScreen {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

namespace {

// The top bar's size on the reference: its items are placed in it.
constexpr Vec2 kBar{1080, 188};

// A round button of the top bar on `box` (bar pixels): those on the left half
// keep their distance from the left corner, the others from the right one, so
// a wider screen spreads the bar to its corners.
ui::Button* TopButton(Node* bar, const std::string& name, const std::string& picture, const Box& box,
                      const char* icon) {
    ui::Button* button = RoundButton(bar, name, picture, {}, box.w, icon);
    PlaceBox(&button->node(), box, box.centre().x < 540 ? Keep::Left : Keep::Right, kBar);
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

// "Bring to front" and "Send to back" at the right end of the object strip
// (the strip's view gives them its last 220 units), for the object whose tab
// is highlighted.
void BuildLayerButtons(Node* editor) {
    Node* strip = editor->FindInDescendants("ObjectStrip");
    Node* view = strip ? strip->FindInDescendants("stripView") : nullptr;
    if (!view) return;
    constexpr float kSize = 96, kGap = 12, kEdge = 16;
    view->GetComponent<ui::RectTransform>()->SetOffsetMax({-(kEdge + 2 * kSize + kGap + kEdge), 0});
    auto* buttons = strip->AddComponent<LayerButtons>();
    const float back = 1080 - kEdge - kSize / 2, front = back - kSize - kGap;
    buttons->bringToFrontBtn =
        RoundButton(strip, "bringToFrontBtn", "Button_Round_Mint", {front - 540, 0}, kSize, "ToFront");
    buttons->sendToBackBtn = RoundButton(strip, "sendToBackBtn", "Button_Round_Mint", {back - 540, 0}, kSize, "ToBack");
    Pin(&buttons->bringToFrontBtn->node(), {1, 0.5f});
    Pin(&buttons->sendToBackBtn->node(), {1, 0.5f});
}

}  // namespace

Node* Build(Node* parent) {
    Node* root = FrameRoot("GameFrame", parent);
    auto* frame = root->AddComponent<GameFrame>();

    // Top bar: leave, settings on the left; help, message box, camera and Done on the right.
    Node* bar = UiNode("TopBar", root);
    auto* barRect = PlaceBand(bar, 0, kBar.y, Keep::Top);
    // Round buttons of 120 on the bar's middle line, 20 apart: two at the left,
    // three before Done at the right.
    const Vec2 round{120, 120};
    const std::vector<Box> left = Row(32, kBar.y / 2, {round, round}, 20);
    const std::vector<Box> right = Row(398, kBar.y / 2, {round, round, round}, 20);
    frame->homeBtn = TopButton(bar, "homeBtn", "Button_Round_Pink", left[0], "Home");
    frame->settingBtn = TopButton(bar, "settingBtn", "Button_Round_Lilac", left[1], "Settings");
    frame->btnTutorial = TopButton(bar, "btnTutorial", "Button_Round_Mint", right[0], "Help");
    frame->hideTextBoxBtn = TopButton(bar, "hideTextBoxBtn", "Button_Round_Mint", right[1], "TextBoxOn");
    frame->cameraBtn = TopButton(bar, "cameraBtn", "Button_Round_Mint", right[2], "CameraOn");
    frame->doneBtn = PillButton(bar, "doneBtn", "Button_Gold", {}, {240, 120}, "Done", "Done");
    PlaceBox(&frame->doneBtn->node(), {808, 34, 240, 120}, Keep::Right, kBar);
    // Shown only in camera mode: at the stage's right edge, under the message box.
    frame->swapCameraBtn = TopButton(bar, "swapCameraBtn", "Button_Round_White", {908, 360, 120, 120}, "SwapCamera");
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
    PlaceBox(&frame->adView->node(), {40, 1056, 1000, 100}, Keep::Bottom);

    // The editor: object strip, the five tabs, the panel holder.
    Node* editor = FillNode("Editor", root);
    EditorPanels::Build(editor);
    BuildLayerButtons(editor);
    // Undo and redo: the bar has no room left, and under it the message box grows over them, so they
    // stand one above the other at the screen's left edge (x 16-136, y 770-890 and 900-1020: beside the
    // stage, clear of the starting wrapper's gizmo handles, above the ad band at 1056) and rise with the
    // editor.
    const std::vector<Box> undoRedo = Column(76, 770, {{120, 120}, {120, 120}}, 10);
    frame->undoBtn = RoundButton(editor, "undoBtn", "Button_Round_Mint", {}, 120, "Undo");
    PlaceBox(&frame->undoBtn->node(), undoRedo[0], Keep::Left);
    frame->redoBtn = RoundButton(editor, "redoBtn", "Button_Round_Mint", {}, 120, "Redo");
    PlaceBox(&frame->redoBtn->node(), undoRedo[1], Keep::Left);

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
