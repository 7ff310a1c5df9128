#include "game/scenes/screens/SettingsPanel.h"

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/SettingFrame.h"
#include "game/scenes/PanelKit.h"

namespace SettingsPanel {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

namespace {

// The card, 900x1044.
constexpr Vec2 kCard{900, 1044};

// One settings row: the whole row is the switch's button; an icon in a lilac
// disc, the label, and the track with its knob at the right.
struct ToggleRow {
    ui::Button* button;
    ui::Image* track;
    ui::Image* knob;
};

// The row itself: a white button with the icon in its disc and the label;
// the caller adds what stands at the right.
ui::Button* BuildSettingsRow(Node* card, const std::string& buttonName, const std::string& label,
                             const std::string& icon, const Box& box) {
    Node* row = UiNode(buttonName, card);
    PlaceBox(row, box, Keep::Centre, kCard);
    AddPicture(row, "Button_White");
    auto* button = row->AddComponent<ui::Button>();
    button->transition = ui::Button::Transition::Scale;
    button->pressedScale = 0.98f;

    Node* disc = UiNode("IconDisc", row);
    Place(disc, {100, 0}, {112, 112}, {0, 0.5f});
    AddPicture(disc, "Button_Round_Lilac");
    Node* glyph = UiNode("Icon", disc);
    Place(glyph, {0, 2}, {64, 64});
    AddIcon(glyph, icon);

    Node* text = UiNode("Label", row);
    Place(text, {-40, 0}, {300, 100});
    AddLabel(text, label, 48, kPlum, ui::TextAnchor::MiddleLeft, true);
    return button;
}

ToggleRow BuildToggleRow(Node* card, const std::string& buttonName, const std::string& label, const std::string& icon,
                         const std::string& trackName, const std::string& knobName, const Box& box) {
    ui::Button* button = BuildSettingsRow(card, buttonName, label, icon, box);
    Node* row = &button->node();

    Node* track = UiNode(trackName, row);
    Place(track, {-140, 0}, {200, 96}, {1, 0.5f});
    auto* trackImage = AddPicture(track, "Toggle_Track_On");
    trackImage->SetRaycastTarget(false);
    Node* knob = UiNode(knobName, track);
    Place(knob, {50, 0}, {88, 88});
    auto* knobImage = AddPicture(knob, "Toggle_Knob_On");
    knobImage->SetRaycastTarget(false);
    return {button, trackImage, knobImage};
}

}  // namespace

Node* Build(Node* parent) {
    Node* root = FrameRoot("SettingFrame", parent);
    auto* frame = root->AddComponent<SettingFrame>();
    // Above the MAX MREC, which shows at the bottom centre while the panel is open.
    Node* card = PanelCardAt(*frame, "Settings", {90, 176, kCard.x, kCard.y});

    // Five rows of 780x140 under the title ribbon, 20 apart (card pixels), a little above the middle.
    const Vec2 rowSize{780, 140};
    const std::vector<Box> rows = Column(kCard.x / 2, 160, {rowSize, rowSize, rowSize, rowSize, rowSize}, 20);
    const ToggleRow music =
        BuildToggleRow(card, "btnMusic", "Music", "Music", "musicSliderImg", "musicToggleImg", rows[0]);
    const ToggleRow sound =
        BuildToggleRow(card, "btnSound", "Sound", "Sound", "soundSliderImg", "soundToggleImg", rows[1]);
    const ToggleRow vibrate =
        BuildToggleRow(card, "btnVibrate", "Vibration", "Vibrate", "vibrateSliderImg", "vibrateToggleImg", rows[2]);
    const ToggleRow snapping =
        BuildToggleRow(card, "btnSnapping", "Snapping", "Drag", "snappingSliderImg", "snappingToggleImg", rows[3]);
    // The saved picture's size: a row like the others whose press steps 1x, 2x, 3x.
    {
        ui::Button* button = BuildSettingsRow(card, "btnPictureSize", "Picture size", "Collection", rows[4]);
        Node* row = &button->node();
        Node* value = UiNode("PictureSizePill", row);
        Place(value, {-140, 0}, {200, 96}, {1, 0.5f});
        AddPicture(value, "Button_Pink")->SetRaycastTarget(false);
        Node* valueLabel = UiNode("pictureSizeText", value);
        Place(valueLabel, {0, 2}, {180, 90});
        frame->pictureSizeText =
            AddLabel(valueLabel, "1x", 44, vel::Color::White(), ui::TextAnchor::MiddleCenter, true);
        frame->btnPictureSize = button;
    }
    frame->btnMusic = music.button;
    frame->btnSound = sound.button;
    frame->btnVibrate = vibrate.button;
    frame->btnSnapping = snapping.button;
    frame->snappingSliderImg = snapping.track;
    frame->snappingToggleImg = snapping.knob;
    frame->musicSliderImg = music.track;
    frame->soundSliderImg = sound.track;
    frame->vibrateSliderImg = vibrate.track;
    frame->musicToggleImg = music.knob;
    frame->soundToggleImg = sound.knob;
    frame->vibrateToggleImg = vibrate.knob;
    frame->btnBack = RoundButton(card, "btnBack", "Button_Round_Pink", {-40, -40}, 120, "Close");
    frame->btnBack->node().GetComponent<ui::RectTransform>()->SetAnchors({1, 1}, {1, 1});

    // The knob sits 50 from the track's centre at either end: inside the 200-wide track.
    frame->padding = 50;
    frame->onSprite = UiSprite("Toggle_Knob_On");
    frame->offSprite = UiSprite("Toggle_Knob_Off");
    frame->trackOnSprite = UiSprite("Toggle_Track_On");
    frame->trackOffSprite = UiSprite("Toggle_Track_Off");
    return root;
}

}  // namespace SettingsPanel
