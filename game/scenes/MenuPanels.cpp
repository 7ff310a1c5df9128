#include "game/scenes/MenuPanels.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/RateFrame.h"
#include "game/menus/RateStar.h"
#include "game/menus/SettingFrame.h"
#include "game/menus/WarningFrame.h"
#include "game/scenes/MenuPanelsKit.h"
#include "game/ui/FrameManager.h"

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

namespace {

// ---------------------------------------------------------------- settings
// One settings row: the whole row is the switch's button; an icon in a lilac
// disc, the label, and the track with its knob at the right.
struct ToggleRow {
    ui::Button* button;
    ui::Image* track;
    ui::Image* knob;
};

ToggleRow BuildToggleRow(Node* card, const std::string& buttonName, const std::string& label,
                         const std::string& icon, const std::string& trackName, const std::string& knobName,
                         float y) {
    Node* row = UiNode(buttonName, card);
    Place(row, {0, y}, {780, 160});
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

Node* BuildSettingFrame(Node* parent) {
    Node* root = FrameRoot("SettingFrame", parent);
    auto* frame = root->AddComponent<SettingFrame>();
    Node* card = PanelCard(*frame, "Settings", {900, 860});

    const ToggleRow music =
        BuildToggleRow(card, "btnMusic", "Music", "Music", "musicSliderImg", "musicToggleImg", 152);
    const ToggleRow sound =
        BuildToggleRow(card, "btnSound", "Sound", "Sound", "soundSliderImg", "soundToggleImg", -32);
    const ToggleRow vibrate =
        BuildToggleRow(card, "btnVibrate", "Vibration", "Vibrate", "vibrateSliderImg", "vibrateToggleImg", -216);
    frame->btnMusic = music.button;
    frame->btnSound = sound.button;
    frame->btnVibrate = vibrate.button;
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

// ---------------------------------------------------------------- warning
Node* BuildWarningFrame(Node* parent) {
    Node* root = FrameRoot("WarningFrame", parent);
    auto* frame = root->AddComponent<WarningFrame>();
    Node* card = PanelCard(*frame, "Home", {900, 620});

    Node* question = UiNode("Question", card);
    Place(question, {0, 120}, {780, 90});
    AddLabel(question, "Leave this bouquet?", 56, kPlum, ui::TextAnchor::MiddleCenter, true);
    Node* detail = UiNode("Detail", card);
    Place(detail, {0, 30}, {780, 80});
    AddLabel(detail, "The flowers on the stage will not be kept.", 38, kPlum);

    frame->cancelBtn = PillButton(card, "cancelBtn", "Button_White", {-200, -160}, {360, 140}, "Cancel", {}, kPlum);
    frame->exitBtn = PillButton(card, "exitBtn", "Button_Pink", {200, -160}, {360, 140}, "Exit", "Home");
    return root;
}

// ---------------------------------------------------------------- rating
Node* BuildRateFrame(Node* parent) {
    Node* root = FrameRoot("RateFrame", parent);
    auto* frame = root->AddComponent<RateFrame>();
    // Time stands still while the panel is open: its animations run on unscaled time.
    Node* card = PanelCard(*frame, "Rate us", {900, 640}, {}, true);

    Node* question = UiNode("Question", card);
    Place(question, {0, 140}, {780, 80});
    AddLabel(question, "Do you enjoy making bouquets?", 46, kPlum, ui::TextAnchor::MiddleCenter, true);

    Node* row = UiNode("Stars", card);
    Place(row, {0, -20}, {780, 160});
    const auto lit = UiSprite("Star_Active");
    const auto dim = UiSprite("Star_Inactive");
    for (int i = 0; i < 5; ++i) {
        Node* starNode = UiNode("RateStar_" + std::to_string(i), row);
        Place(starNode, {static_cast<float>(i - 2) * 150, 0}, {128, 128});
        auto* image = starNode->AddComponent<ui::Image>();
        image->SetSprite(dim);
        auto* button = starNode->AddComponent<ui::Button>();
        button->transition = ui::Button::Transition::Scale;
        auto* star = starNode->AddComponent<RateStar>();
        star->index = i;
        star->image = image;
        star->btn = button;
        star->activeSprite = lit;
        star->inActiveSprite = dim;
        frame->lstRateStar.emplace_back(star);
    }

    Node* hint = UiNode("Hint", card);
    Place(hint, {0, -180}, {780, 70});
    AddLabel(hint, "Tap a star to tell us", 38, kPlum);

    frame->closeBtn = RoundButton(card, "closeBtn", "Button_Round_Pink", {-40, -40}, 120, "Close");
    frame->closeBtn->node().GetComponent<ui::RectTransform>()->SetAnchors({1, 1}, {1, 1});
    return root;
}

template <class Root>
const vel::Template* Ensure(const char* path, Node* (*build)(Node*)) {
    if (const vel::Template* t = vel::Templates::Find(path)) return t;
    vel::Templates::Register(vel::Template::Make<Root>(path, build));
    return vel::Templates::Find(path);
}

}  // namespace

namespace MenuPanels {

void Register() {
    vel::Templates::Register(vel::Template::Make<SettingFrame>(kSettingFrame, BuildSettingFrame));
    vel::Templates::Register(vel::Template::Make<WarningFrame>(kWarningFrame, BuildWarningFrame));
    vel::Templates::Register(vel::Template::Make<RateFrame>(kRateFrame, BuildRateFrame));
}

const vel::Template* SettingFrameTemplate() { return Ensure<SettingFrame>(kSettingFrame, BuildSettingFrame); }
const vel::Template* WarningFrameTemplate() { return Ensure<WarningFrame>(kWarningFrame, BuildWarningFrame); }
const vel::Template* RateFrameTemplate() { return Ensure<RateFrame>(kRateFrame, BuildRateFrame); }

std::vector<const vel::Template*> FrameTemplates() {
    return {SettingFrameTemplate(), WarningFrameTemplate(), RateFrameTemplate()};
}

Node* BuildPanelHost(std::vector<const vel::Template*> frames, const vel::Template* first) {
    const int uiLayer = vel::Layers::IndexOf("UI");
    Node* canvasNode = Node::Create("Canvas");
    canvasNode->SetLayer(uiLayer);
    auto* canvas = canvasNode->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 10;
    canvasNode->AddComponent<ui::CanvasScaler>();
    canvasNode->AddComponent<ui::RectTransform>();

    Node* background = FillNode("Background", canvasNode);
    AddPicture(background, "Pixel", kCream)->SetRaycastTarget(false);

    Node* host = UiNode("FrameManager", canvasNode);
    host->GetComponent<ui::RectTransform>()->Stretch();
    auto* manager = host->AddComponent<FrameManager>();
    manager->lstFrameCollectes = std::move(frames);
    manager->firstFrame = first;
    return canvasNode;
}

void RegisterTestScenes(vel::SceneManager& scenes) {
    scenes.Register("RateFrameTest", [](vel::Scene&) { BuildPanelHost(FrameTemplates(), RateFrameTemplate()); });
    scenes.Register("PanelsTest", [](vel::Scene&) { BuildPanelHost(FrameTemplates(), nullptr); });
}

}  // namespace MenuPanels
